# Reads V8's listing of a function's optimised x86-64 code (node
# --print-wasm-code) and reports each innermost loop that can be a proven
# step: subtractions and ORs of vectors, no comparison. A loop is the code
# from the target of a backward jump to the jump. V8 checks for an
# interrupt at each loop's head, comparing the stack pointer with a limit
# in memory, whose address it may first read from its frame: neither read
# is counted. One line a loop, after the function's name, as
# proven_step.awk prints them:
#   <function> <subtractions> <ORs> <subtractions> <ORs> <reads> <stores> <other> <ok|why>
# Every function whose name holds one of the texts in names, separated
# by "|", is read.
# Run with hex.awk loaded first, for strtonum_hex.

$1 == "name:" {
  inside = 0
  for (t = split(names, text, "|"); t > 0; t--)
    if (index($0, text[t]) > 0) inside = 1
  if (inside) { functions++; called[functions] = substr($0, 7) }
  next
}
inside && $1 ~ /^0x/ {
  offset = strtonum_hex($2)
  n++
  at[n] = offset
  owner[n] = functions
  mnemonic[n] = ($4 == "REX.W") ? $5 : $4
  operands[n] = ($4 == "REX.W") ? $6 : $5
  if (mnemonic[n] ~ /^j/ && match($0, /<\+0x[0-9a-f]+>/)) {
    target = strtonum_hex(substr($0, RSTART + 4, RLENGTH - 5))
    if (target <= offset) {
      loops++; head[loops] = target; tail[loops] = offset; loop_owner[loops] = functions
    }
  }
}

END {
  for (l = 1; l <= loops; l++) {
    innermost = 1
    for (k = 1; k <= loops; k++)
      if (k != l && loop_owner[k] == loop_owner[l] && head[k] >= head[l] && tail[k] <= tail[l] && (head[k] != head[l] || tail[k] != tail[l])) innermost = 0
    if (!innermost) continue
    subs = ors = reads = stores = other = compares = 0
    loaded = ""
    for (i = 1; i <= n; i++) {
      if (owner[i] != loop_owner[l] || at[i] < head[l] || at[i] > tail[l]) continue
      m = mnemonic[i]; ops = operands[i]
      if (m == "cmpq" && ops ~ /^rsp,\[/) {
        if (loaded != "" && index(ops, "[" loaded "]") > 0) reads--
        other++
        loaded = ""
        continue
      }
      loaded = (m == "movq" && ops ~ /^[a-z0-9]+,\[/) ? substr(ops, 1, index(ops, ",") - 1) : ""
      if (m ~ /^(v?psubd|subl)$/ && ops !~ /,0x/) subs++
      else if (m ~ /^(v?por|orl)$/ && ops !~ /,0x/) ors++
      else if (m ~ /^(v?pcmp|v?ptest|v?movmsk|v?pextr|cmpl|testl|set|cmov)/) compares++
      else if (ops ~ /^\[/) stores++
      else if (ops ~ /\[/) reads++
      else other++
    }
    if (subs == 0 || ors == 0 || compares > 0) continue
    why = ""
    if (subs != ors) why = why ",ors"
    if (reads > 0) why = why ",reads"
    if (stores > 0) why = why ",stores"
    label = called[loop_owner[l]]
    if (match(label, /Kernel<[^>]*>/)) label = substr(label, RSTART, RLENGTH)
    gsub(/ /, "", label)
    print label, subs, ors, subs, ors, reads, stores, other, why == "" ? "ok" : substr(why, 2)
    found++
  }
  if (!found) exit 1
}
