#pragma once
// The example works shipped in examples/: each a microprogram in the ROM and a
// machine program in the RAM. The files there are written from these
// descriptions by tarnwelder_make_examples, and the example tests check that
// they still are.
#include "workfiles/WorkImage.h"

#include <memory>
#include <string>
#include <vector>

namespace tw::examples {

struct ExampleWork {
    std::string name;  // file name without extension
    std::unique_ptr<WorkImage> image;
};

// Every example, in the order the help page introduces them.
std::vector<ExampleWork> exampleWorks();

// Where the machine programs keep their results (plain RAM, above the program).
inline constexpr int kResultAddress = 0xF0;

}  // namespace tw::examples
