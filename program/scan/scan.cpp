// The table of scan variants and the choice among them at run time.
#include "scan.h"

#include <algorithm>
#include <iterator>

// The build writes the table from this family's rows of variants.tsv, in
// their order of preference, the scalar variant, which runs everywhere,
// last. With it come each row's support test, from the features that it
// needs, asked of the twin behind cpu.h that this system's build compiles.
#include "scan_table.inc"

bool func_scan_always_supported() { return true; }

const scan_variant *const *func_scan_variants(std::size_t *count) {
  *count = std::size(kVariants);
  return kVariants;
}

const scan_variant &func_scan_best() {
  // The scalar variant at the end is always supported: it is the one
  // found where none before it is.
  const scan_variant *const *last = std::end(kVariants) - 1;
  return **std::find_if(
      std::begin(kVariants), last,
      [](const scan_variant *variant) { return variant->supported(); });
}
