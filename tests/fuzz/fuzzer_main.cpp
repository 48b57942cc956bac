// The entry points of libFuzzer. tools/fuzz names the target, and the folder that is to get its seeds.
#include <sanitizer/lsan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/file.h"
#include "platform/text.h"
#include "tests/fuzz/targets.h"
#include "tests/support/program.h"

namespace {

const FuzzTarget* chosen;

const FuzzTarget* FindTarget(std::string_view name) {
    for (const FuzzTarget& target : FuzzTargets())
        if (name == target.name) return &target;
    return nullptr;
}

void WriteSeeds(const NativePath& folder) {
    int number = 0;
    for (const Bytes& seed : MakeSeeds(*chosen))
        ReplaceFile(folder + "/seed" + std::to_string(++number), seed);
}

// At exit it is too late for Qt, and so for an orderly end. Leaks are looked for while the program still
// holds what it has.
void Finish() {
    std::filesystem::remove_all(ProgramPath(""));
    __lsan_do_leak_check();
}

}  // namespace

// Without a target it lists them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    chosen = FindTarget(TextOf(std::getenv("FUZZ_TARGET")));
    if (!chosen) {
        for (const FuzzTarget& target : FuzzTargets()) std::puts(target.name);
        std::exit(EXIT_FAILURE);
    }
    if (!StartFuzzedProgram()) std::exit(EXIT_FAILURE);
    if (const char* folder = std::getenv("FUZZ_SEEDS")) WriteSeeds(folder);

    std::atexit(Finish);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Feed(*chosen, {data, size});
    return 0;
}
