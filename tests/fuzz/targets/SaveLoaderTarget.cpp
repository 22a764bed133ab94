// One input is the bytes of a save file: opened as the game opens save.db (a broken file is moved
// aside and the game starts afresh) and read into the player's record and the board's cells.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "merge/MergeFieldSaver.h"
#include "persistence/SaveBoxLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = fs::temp_directory_path() / ("zm-save-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "save.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::KeyValueStore storage;
        const engine::KeyValueStore::OpenResult opened = storage.Open(file);
        if (opened.ok) {
            const Tarnwick::SaveBox saved = Tarnwick::SaveBoxLoader::Load(storage);
            static_cast<void>(saved);
            for (int cell = 0; cell < 64; ++cell) {
                static_cast<void>(storage.GetInt(Tarnwick::MergeFieldSaver::CellKey(static_cast<std::size_t>(cell)),
                                                 Tarnwick::MergeFieldSaver::kEmptyCell));
            }
        }
        storage.Close();
    }
    fs::remove_all(folder);
    return 0;
}
