// Mutates a copy of the content folder again and again and reads it the way --check-content does,
// in process: every mutation must end in a report, never in an exception, an abort or a hang.
//   content_fuzz [--seed N] [--count N] [--content DIR] [--accepted DIR]
// With --accepted, every mutation the check accepts (no error) is kept as DIR/<n>/<its file>, so
// that whole runs of the game can be played on it (tools/sanitizer_campaign.sh).
// ctest runs a short fixed-seed pass; docs/content.md says how to run it long.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/GameContent.h"
#include "engine/platform/Random.h"
#include "fuzz/ContentMutator.h"

namespace {

namespace fs = std::filesystem;

struct Settings {
    std::uint64_t seed = 1;
    long count = 300;
    fs::path content = fs::path(ZM_SOURCE_DIR) / "content";
    fs::path accepted;
};

bool ParseArguments(int argc, char** argv, Settings& settings) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        try {
            if (name == "--seed") {
                settings.seed = std::stoull(value);
            } else if (name == "--count") {
                settings.count = std::stol(value);
            } else if (name == "--content") {
                settings.content = value;
            } else if (name == "--accepted") {
                settings.accepted = value;
            } else {
                return false;
            }
        } catch (const std::exception&) {
            return false;
        }
    }
    return argc % 2 == 1;
}

std::string ReadText(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(fs::relative(entry.path(), folder));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!ParseArguments(argc, argv, settings)) {
        std::fprintf(stderr, "usage: content_fuzz [--seed N] [--count N] [--content DIR] [--accepted DIR]\n");
        return 2;
    }
    const fs::path work = fs::temp_directory_path() / fmt::format("zm-content-fuzz-{}-{}", settings.seed, ::getpid());
    fs::remove_all(work);
    fs::copy(settings.content, work, fs::copy_options::recursive);
    const std::vector<fs::path> files = JsonFiles(work);
    if (files.empty()) {
        std::fprintf(stderr, "content_fuzz: no JSON files in %s\n", settings.content.c_str());
        return 2;
    }

    engine::Random random(settings.seed);
    zm::test::ContentMutator mutator(random);
    long failures = 0;
    long reportedErrors = 0;
    for (long i = 0; i < settings.count; ++i) {
        const fs::path& file = files[static_cast<std::size_t>(random.Range(0, static_cast<int>(files.size())))];
        const std::string original = ReadText(work / file);
        std::string description;
        const std::string mutated = mutator.Mutate(original, description);
        WriteText(work / file, mutated);
        try {
            app::GameContent content(work);
            content.LoadAll();
            const bool refused = content.Report().HasErrors();
            reportedErrors += refused ? 1 : 0;
            if (!refused && !settings.accepted.empty()) {
                const fs::path kept = settings.accepted / std::to_string(i) / file;
                fs::create_directories(kept.parent_path());
                WriteText(kept, mutated);
            }
        } catch (const std::exception& error) {
            ++failures;
            std::fprintf(stderr, "content_fuzz: mutation %ld (seed %llu) of %s (%s) escaped: %s\n", i,
                         static_cast<unsigned long long>(settings.seed), file.c_str(), description.c_str(),
                         error.what());
        }
        WriteText(work / file, original);
    }
    fs::remove_all(work);
    std::printf("content_fuzz: %ld mutations of %zu files, seed %llu: %ld reported as errors, %ld escaped\n",
                settings.count, files.size(), static_cast<unsigned long long>(settings.seed), reportedErrors,
                failures);
    return failures == 0 ? 0 : 1;
}
