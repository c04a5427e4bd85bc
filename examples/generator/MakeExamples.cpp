// Writes the example works into a folder: tarnwelder_make_examples <folder>.
#include "ExampleWorks.h"

#include "workfiles/WorkFileWriter.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 a file that could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const tw::examples::ExampleWork& example : tw::examples::exampleWorks()) {
        const tw::RomImage& rom = example.image->rom;
        const tw::RamImage& ram = example.image->ram;
        const std::string base = folder + "/" + example.name;
        // Both texts are complete before the first file is opened, because the list is built
        // whole.
        for (const auto& [path, bytes] : {std::pair{base + ".ROM", tw::serialiseRom(rom.words)},
                                          std::pair{base + ".RAM", tw::serialiseRam(ram.cells, ram.devices, ram.i2c)}}) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // The flush brings out a failed open or write before the path is reported as written.
            // The folder is not created here, and files written earlier stay.
            if (!out.flush()) {
                std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
                return 1;
            }
            std::printf("%s\n", path.c_str());
        }
    }
    return 0;
}
