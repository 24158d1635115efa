// The table of scan variants and the choice among them at run time.
#include "scan.h"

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
  for (const scan_variant *variant : kVariants) {
    if (variant->supported()) {
      return *variant;
    }
  }
  // Not reached: the scalar variant at the end is always supported.
  return *kVariants[std::size(kVariants) - 1];
}
