# Reads objdump -d output and reports the loop around each proven-step
# marker, a symbol "divisors_proven_step_<vectors>_<folds>_<bits>_<n>" that
# the kernel places in that loop: its instructions by class, and whether
# they are what the step needs and no more. One line a marker:
#   <vectors> <folds> <subtractions> <ORs> <reads> <stores> <other> <ok|why>
# A step of 64 bits packs two lanes in each general register, whose
# vectors are its words: each subtraction and OR must be a 64-bit one.
# Set isa to x86, aarch64, arm, ppc, s390, mips or riscv.
# Run with hex.awk loaded first, for strtonum_hex.
# A proven step needs one subtraction a vector, one OR a vector or one
# three-input OR a pair, no store, at most one memory read a subtraction
# (x86 subtracts straight from memory) and a few instructions to loop.

function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }

# Splits operands at the commas outside parentheses into ops[1..n].
function split_operands(text, ops,   n, depth, i, c, cur) {
  n = 0; depth = 0; cur = ""
  for (i = 1; i <= length(text); i++) {
    c = substr(text, i, 1)
    if (c == "(" || c == "[") depth++
    if (c == ")" || c == "]") depth--
    if (c == "," && depth == 0) { ops[++n] = trim(cur); cur = ""; continue }
    cur = cur c
  }
  if (trim(cur) != "") ops[++n] = trim(cur)
  return n
}

function is_memory(op) { return op ~ /\(|\[/ }

# Whether an x86 register operand is a 32-bit (or narrower) general one.
function x86_narrow(op) { return op ~ /^%(e|r[0-9]+[dwb]$|[a-d][lhx]$|[sd]il?$|[sb]pl?$)/ }

# The class of one instruction: sub, or, store, read, or other; a store
# or read also counts as what it does besides (x86's subtraction from
# memory is a sub and a read): extra gets "read" then. A subtraction or OR
# of 32-bit general registers sets narrow, which a 64-bit step refuses.
function classify(m, text,   ops, n, i, last, imm) {
  extra = ""
  narrow = 0
  n = split_operands(text, ops)
  imm = (text ~ /\$|#/) || (isa ~ /^(mips|riscv)$/ && m ~ /i[uw]?$/)
  if (isa == "x86") {
    if (m ~ /^(lea|nop)/) return "other"
    last = n > 0 && is_memory(ops[n])
    if (last && m !~ /^(cmp|test|bt)/) return "store"
    for (i = 1; i < n; i++) if (is_memory(ops[i])) extra = "read"
    if (m ~ /^(cmp|test)/ && last) extra = "read"
    for (i = 1; i <= n; i++) if (x86_narrow(ops[i])) narrow = 1
    if (m ~ /^(v?psubd|sub[lq]?)$/ && !imm) return "sub"
    if (m == "vpternlogd" || (m ~ /^(v?por|vpor[dq]|or[lq]?)$/ && !imm)) return "or"
    if (extra == "") return "other"
    extra = ""
    return "read"
  }
  if (isa == "aarch64") {
    if (m ~ /^st/) return "store"
    if (m ~ /^ld/) return "read"
    narrow = ops[1] ~ /^w/
    if (m == "sub" && !imm) return "sub"
    if (m == "orr" && !imm) return "or"
    return "other"
  }
  if (isa == "arm") {
    # Thumb-2 names an encoding's width (.w, .n) and sets flags (subs).
    sub(/\.[wn]$/, "", m)
    if (m ~ /^(v?st|v?push)/) return "store"
    if (m ~ /^(v?ld|v?pop)/) return "read"
    if (m ~ /^(vsub\.i32|subs?)$/ && !imm) return "sub"
    if (m ~ /^(vorr|orrs?)$/ && !imm && !(n == 3 && ops[2] == ops[3])) return "or"
    return "other"
  }
  if (isa == "ppc") {
    if (m ~ /^st/) return "store"
    if (m ~ /^(lbz|lhz|lha|lwz|lwa|ld|lq|lxv|lvx|lxsd|lfd|lfs)/ && m !~ /^(li|lis)$/) return "read"
    if (m ~ /^(vsubuwm|subf)$/) return "sub"
    if (m ~ /^(vor|xxlor|or)$/ && !(n == 3 && ops[2] == ops[3])) return "or"
    return "other"
  }
  if (isa == "s390") {
    if (m ~ /^(vst|st|stg|sty|stm|stmg)$/) return "store"
    if (m ~ /^(vl|l|lg|ly|lm|lmg)$/) return "read"
    if (m == "s") { extra = "read"; narrow = 1; return "sub" }
    narrow = m ~ /^(sr|srk|or|ork)$/
    if (m ~ /^(vsf|sr|srk|sgr|sgrk)$/) return "sub"
    if (m ~ /^(vo|or|ork|ogr|ogrk)$/) return "or"
    return "other"
  }
  if (isa == "riscv" && m ~ /^v/) {
    # The vector extension: whole-register and unit-stride loads and
    # stores, the integer subtraction and OR; vsetvli and the rest are
    # other.
    if (m ~ /^vs([0-9]r|e[0-9]+)\./) return "store"
    if (m ~ /^vl([0-9]re[0-9]+|e[0-9]+)\./) return "read"
    if (m == "vsub.vv") return "sub"
    if (m == "vor.vv") return "or"
    return "other"
  }
  if (isa == "mips" || isa == "riscv") {
    if (m ~ /^(c\.)?(sw|sd|sh|sb)(sp)?$/) return "store"
    if (m ~ /^(c\.)?(lw|ld|lwu|lh|lhu|lb|lbu)(sp)?$/) return "read"
    narrow = m ~ /^(subu|subw)$/
    if (m ~ /^(subu|dsubu|sub|subw)$/) return "sub"
    if (m == "or" && !imm) return "or"
    return "other"
  }
  print "proven_step.awk: no instruction classes for isa " isa > "/dev/stderr"
  fatal = 1
  exit 2
}

function report(   k, j, lo, hi, best_lo, best_hi, c, count, v, f, why) {
  for (k = 1; k <= markers; k++) {
    best_lo = -1
    for (j = 1; j <= loops; j++) {
      lo = loop_lo[j]; hi = loop_hi[j]
      if (lo <= marker_at[k] && marker_at[k] <= hi &&
          (best_lo < 0 || hi - lo < best_hi - best_lo)) {
        best_lo = lo; best_hi = hi
      }
    }
    split("sub or read store other", names, " ")
    for (c in names) count[names[c]] = 0
    if (best_lo < 0) {
      printf "%s %s - - - - - no-loop\n", marker_v[k], marker_f[k]
      status = 1
      continue
    }
    narrows = 0
    for (j = 1; j <= insns; j++) {
      if (insn_at[j] < best_lo || insn_at[j] > best_hi) continue
      count[insn_class[j]]++
      if (insn_extra[j] != "") count[insn_extra[j]]++
      if (insn_class[j] ~ /^(sub|or)$/ && insn_narrow[j]) narrows++
    }
    v = marker_v[k]; f = marker_f[k]
    why = ""
    if (marker_bits[k] == 64 && narrows > 0) why = why "32-bit,"
    if (count["sub"] != v) why = why "subtractions,"
    if (count["or"] != f) why = why "ORs,"
    if (count["store"] > 0) why = why "stores,"
    if (count["read"] > count["sub"]) why = why "reads,"
    if (count["other"] > max_other) why = why "overhead,"
    if (why != "") status = 1
    printf "%d %d %d %d %d %d %d %s\n", v, f, count["sub"], count["or"],
      count["read"], count["store"], count["other"],
      why == "" ? "ok" : substr(why, 1, length(why) - 1)
  }
  insns = 0; loops = 0; markers = 0
}

BEGIN { if (max_other == "") max_other = 4; status = 0 }

# A new section numbers its addresses from zero again.
/^Disassembly of section / { report(); next }

/^[0-9a-f]+ <divisors_proven_step_[0-9]+_[0-9]+_[0-9]+_[0-9]+>:$/ {
  name = $2; gsub(/[<>:]/, "", name)
  split(name, part, "_")
  markers++
  marker_at[markers] = strtonum_hex($1)
  marker_v[markers] = part[4]; marker_f[markers] = part[5]
  marker_bits[markers] = part[6]
  next
}

/^ *[0-9a-f]+:[ \t]/ {
  line = $0
  sub(/^ */, "", line)
  colon = index(line, ":")
  at = strtonum_hex(substr(line, 1, colon - 1))
  rest = substr(line, colon + 1)
  sub(/^[ \t]*/, "", rest)
  # Comments: "//" on AArch64 and "@" on Arm, where "#" marks immediates.
  if (isa == "aarch64") sub(/[ \t]*\/\/.*$/, "", rest)
  else if (isa == "arm") sub(/[ \t]*@.*$/, "", rest)
  else sub(/[ \t]*#.*$/, "", rest)
  # Some objdumps keep a tab between the mnemonic and its operands.
  gsub(/\t/, " ", rest)
  rest = trim(rest)
  if (rest == "") next
  sp = index(rest, " ")
  mnemonic = sp ? substr(rest, 1, sp - 1) : rest
  operands = sp ? trim(substr(rest, sp + 1)) : ""
  # A branch to an address at or before its own closes a loop; calls
  # do not.
  target = ""
  if (match(operands, /(0x)?[0-9a-f]+ <[^>]*>$/)) {
    target = substr(operands, RSTART, RLENGTH)
    sub(/ .*/, "", target)
    sub(/^0x/, "", target)
    operands = trim(substr(operands, 1, RSTART - 1))
    sub(/,$/, "", operands)
  }
  if (target != "" && mnemonic !~ /^(call|bl|blx|jal|jalr|bal|brasl|bras)$/) {
    t = strtonum_hex(target)
    # MIPS runs the instruction after a branch, in its delay slot, with
    # the loop.
    if (t <= at) { loops++; loop_lo[loops] = t; loop_hi[loops] = at + (isa == "mips" ? 4 : 0) }
  }
  insns++
  insn_at[insns] = at
  insn_class[insns] = target != "" ? "other" : classify(mnemonic, operands)
  insn_extra[insns] = target != "" ? "" : extra
  insn_narrow[insns] = target != "" ? 0 : narrow
  next
}

# exit runs END too: an isa without classes exits 2, before any report.
END { if (fatal) exit 2; report(); exit status }
