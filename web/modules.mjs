// Which of the program's two WebAssembly modules this engine runs: the one
// built with SIMD128 where the engine validates a vector instruction, else
// the scalar one. An engine without SIMD128 would refuse the whole module.
// Shared by the page's worker and the Node runner.

// A module of one function, () -> v128, that returns a v128.const.
const probe = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // magic, version 1
  0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b, // type: () -> v128
  0x03, 0x02, 0x01, 0x00, // function 0 of type 0
  0x0a, 0x16, 0x01, 0x14, 0x00, // code: one body of 20 bytes, no locals
  0xfd, 0x0c, ...new Array(16).fill(0), // v128.const 0
  0x0b, // end
]);

export const simd128 = WebAssembly.validate(probe);

// The file name of the module to run, beside this script.
export const moduleName = simd128 ? 'divisors.wasm' : 'divisors-scalar.wasm';
