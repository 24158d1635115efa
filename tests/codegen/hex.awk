# The value of a hexadecimal number, for the codegen check's awk programs,
# which read addresses and offsets: mawk has no strtonum.
function strtonum_hex(s,   i, v, c) {
  v = 0
  s = tolower(s)
  for (i = 1; i <= length(s); i++) {
    c = index("0123456789abcdef", substr(s, i, 1))
    if (c == 0) break
    v = v * 16 + c - 1
  }
  return v
}
