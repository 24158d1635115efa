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
# The loop's values are also followed through the stack and the locals:
# no local may carry more operations from one pass to the next than a
# remainder does, its subtractions (one a step), or the compiler has
# chained a step's ORs onto an accumulator, which the counts above do not
# show and which halved V8's speed once ("chain").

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
    flow_start()
    next
  }
  if (depth == 0) next
  if (op == "end" && indent == start[depth]) {
    if (!nested[depth] && subs[depth] > 0 && ors[depth] > 0 && compares[depth] == 0)
      report(depth)
    depth--
    followed = 0
    next
  }
  flow(op, word[2])
  if (op ~ /^local\./ || op == "end") next
  if (op ~ /^(i32x4\.sub|i32\.sub)$/) subs[depth]++
  else if (op ~ /^(v128\.or|i32\.or)$/) ors[depth]++
  else if (op ~ /load/) reads[depth]++
  else if (op ~ /store/) stores[depth]++
  else if (op ~ /(eq|ne|lt|gt|le|ge|select|true|extract|bitmask)/) compares[depth]++
  else other[depth]++
}

# The flow of the innermost loop's values: a value is a list of the locals
# that it comes from, as they were when the pass began, each with the
# longest run of operations since, "<local>=<count> ..."; top is the
# stack's height. followed is 0 once an instruction is met whose effect on
# the stack is not known here.
function flow_start() {
  split("", stack); split("", now); split("", last)
  top = 0
  followed = 1
}

function flow(op, arg,   a, b) {
  if (!followed) return
  if (op == "local.get") {
    stack[++top] = (arg in now) ? now[arg] : arg "=0"
    lastop[top] = (arg in now) ? last[arg] : ""
  } else if (op == "local.set" || op == "local.tee") {
    now[arg] = stack[top]
    last[arg] = lastop[top]
    if (op == "local.set") top--
  } else if (op ~ /\.const$/) {
    stack[++top] = ""
    lastop[top] = ""
  } else if (op ~ /^(i32x4\.sub|i32\.sub|v128\.or|i32\.or|i32\.add)$/ && top >= 2) {
    b = stack[top--]
    a = stack[top]
    stack[top] = longer(a, b)
    lastop[top] = op
  } else if (op == "br_if" && top >= 1) {
    top--
  } else if (op != "end") {
    followed = 0
  }
}

# The origins of a and b together, each a step further.
function longer(a, b,   n, i, part, runs, key, out) {
  split("", runs)
  n = split(a " " b, part, " ")
  for (i = 1; i <= n; i++) {
    if (part[i] == "") continue
    key = substr(part[i], 1, index(part[i], "=") - 1)
    if (!(key in runs) || runs[key] < substr(part[i], index(part[i], "=") + 1) + 0)
      runs[key] = substr(part[i], index(part[i], "=") + 1) + 0
  }
  out = ""
  for (key in runs) out = out " " key "=" (runs[key] + 1)
  return substr(out, 2)
}

# The longest run that local l carries from one pass to the next.
function carried(l,   n, i, part) {
  n = split(now[l], part, " ")
  for (i = 1; i <= n; i++)
    if (substr(part[i], 1, index(part[i], "=") - 1) == l)
      return substr(part[i], index(part[i], "=") + 1) + 0
  return 0
}

# Whether some local carries more than the remainders do.
function chained(   l, most, sub_run) {
  most = sub_run = 0
  for (l in now) {
    if (carried(l) > most) most = carried(l)
    if (last[l] ~ /sub$/ && carried(l) > sub_run) sub_run = carried(l)
  }
  return followed && most > sub_run
}

function report(d,   why) {
  why = ""
  if (subs[d] != ors[d]) why = why ",ors"
  if (chained()) why = why ",chain"
  if (reads[d] > 0) why = why ",reads"
  if (stores[d] > 0) why = why ",stores"
  if (other[d] > 3) why = why ",other"
  print subs[d], ors[d], subs[d], ors[d], reads[d], stores[d], other[d], \
    why == "" ? "ok" : substr(why, 2)
  found++
  if (why != "") bad++
}

END { if (!found || bad) exit 1 }
