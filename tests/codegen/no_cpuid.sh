#!/bin/sh
# The program's start asks no processor: in a virtual machine each cpuid
# traps to the hypervisor, at a cost of microseconds. Fails, naming each
# function, where the disassembled program holds a cpuid.
# Usage: no_cpuid.sh <objdump> <program>
objdump=$1 program=$2
"$objdump" -d "$program" | awk '
  /^[0-9a-f]+ <.*>:$/ { function_name = $2 }
  $NF == "cpuid" && !seen[function_name]++ { print "cpuid in " function_name; found = 1 }
  END { exit found }'
