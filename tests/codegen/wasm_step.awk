# Reads wasm-objdump -d output and reports each loop that can be a proven
# step: an innermost loop of subtractions and ORs with no comparison. A
# WebAssembly function has no registers to spill, only locals, which the
# engine maps onto the host's registers; what it can show is an extra
# instruction, a memory access, or an OR more or less than the
# subtractions. The compiler may unroll the loop: a step's vectors are
# then a share of its subtractions. One line a loop, as proven_step.awk
# prints them, the vectors and folds being the loop's subtractions and ORs:
#   <subtractions> <ORs> <subtractions> <ORs> <reads> <stores> <other> <ok|why>
# Locals (local.get, local.set, local.tee) are not counted; the counter,
# its constant and the branch back are the other instructions allowed.

# Each line holds an instruction after "|", indented by its nesting.
/\|/ {
  text = substr($0, index($0, "|") + 1)
  match(text, /^ */)
  indent = RLENGTH
  split(substr(text, RLENGTH + 1), word, " ")
  op = word[1]
  if (op == "loop") {
    if (depth > 0) nested[depth] = 1
    depth++
    start[depth] = indent
    nested[depth] = 0
    subs[depth] = ors[depth] = reads[depth] = stores[depth] = other[depth] = compares[depth] = 0
    next
  }
  if (depth == 0) next
  if (op == "end" && indent == start[depth]) {
    if (!nested[depth] && subs[depth] > 0 && ors[depth] > 0 && compares[depth] == 0)
      report(depth)
    depth--
    next
  }
  if (op ~ /^local\./ || op == "end") next
  if (op ~ /^(i32x4\.sub|i32\.sub)$/) subs[depth]++
  else if (op ~ /^(v128\.or|i32\.or)$/) ors[depth]++
  else if (op ~ /load/) reads[depth]++
  else if (op ~ /store/) stores[depth]++
  else if (op ~ /(eq|ne|lt|gt|le|ge|select|true|extract|bitmask)/) compares[depth]++
  else other[depth]++
}

function report(d,   why) {
  why = ""
  if (subs[d] != ors[d]) why = why ",ors"
  if (reads[d] > 0) why = why ",reads"
  if (stores[d] > 0) why = why ",stores"
  if (other[d] > 3) why = why ",other"
  print subs[d], ors[d], subs[d], ors[d], reads[d], stores[d], other[d], \
    why == "" ? "ok" : substr(why, 2)
  found++
  if (why != "") bad++
}

END { if (!found || bad) exit 1 }
