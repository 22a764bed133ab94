/*
 * Rebuilds the numeric economy tables of an upgrades document from the strings an author typed.
 * ParseFile reads the document, hands it to ParseStrings and writes it back only on success.
 * ParseStrings works on the document in memory, sending each table string through ParseTable and
 * ParseNumber, then checks the enemy entries. Trouble travels back in an Outcome: an error ends
 * the run, notes do not. A failed ParseStrings can leave the document partly rebuilt, so a caller
 * must not save it then.
 */
#include "data/UpgradesStringsParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "engine/content/ContentJsonParser.h"
#include "engine/content/ContentJsonWriter.h"
#include "engine/content/JsonReader.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kPlayerStrings = "_playerParseStrings";
constexpr std::string_view kPlayerDatas = "PlayerDatas";
// The order the tables are rebuilt in, which decides what a failure leaves rebuilt.
constexpr std::string_view kTables[] = {"Rewards", "DefaultLevelEnemyDamage", "WeaponCost"};

// Works on its own copy, so the comma can become a point: "2,5" reads as 2.5, and "1,000" as 1,
// not a thousand. from_chars may stop early, so the whole piece must be consumed, which refuses
// "1x"; it also accepts "inf", which the finite test refuses.
std::optional<double> ParseNumber(std::string piece) {
    std::replace(piece.begin(), piece.end(), ',', '.');
    double value = 0.0;
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

UpgradesStringsParser::Outcome Failure(std::string error) {
    return {false, std::move(error), {}};
}

// A member that must be text if it is there: nothing when it is there as something else.
std::optional<std::string> TextMember(const nlohmann::ordered_json& object, std::string_view name) {
    const auto found = object.find(name);
    // A missing member counts as empty text, which leaves the empty optional to mean one thing:
    // present, but not a string.
    if (found == object.end()) {
        return std::string();
    }
    if (!found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// Call this only after TextMember returned nothing: the member then exists, while at would throw
// for a missing one.
std::string ExpectedText(std::string_view path, const nlohmann::ordered_json& object, std::string_view name) {
    return fmt::format("{}.{}: expected a string, got {}", path, name,
                       engine::JsonReader::Describe(object.at(std::string(name))));
}

bool IsListed(const nlohmann::ordered_json& document, const std::string& type) {
    const auto datas = document.find("EnemyDatas");
    return datas != document.end() && datas->is_array() &&
           std::any_of(datas->begin(), datas->end(), [&](const nlohmann::ordered_json& data) {
               // An Enemy that is not text gives an empty optional, which equals no string, so
               // that entry is passed over rather than reported.
               return data.is_object() && TextMember(data, "Enemy") == type;
           });
}

// Nothing is done with an enemy kind's damage string yet; a kind without an EnemyDatas entry is
// still worth telling the author about. The command refuses entries it cannot make sense of, as it
// would refuse a table string.
std::string CheckEnemyStrings(const nlohmann::ordered_json& document,
                              UpgradesStringsParser::Outcome& outcome) {
    const auto strings = document.find("_enemiesParseStrings");
    if (strings == document.end() || !strings->is_array()) {
        return {};
    }
    for (std::size_t i = 0; i < strings->size(); ++i) {
        const std::string path = fmt::format("_enemiesParseStrings[{}]", i);
        const nlohmann::ordered_json& entry = (*strings)[i];
        if (!entry.is_object()) {
            return fmt::format("{}: expected an object, got {}", path, engine::JsonReader::Describe(entry));
        }
        const std::optional<std::string> damage = TextMember(entry, "Damage");
        if (!damage) {
            return ExpectedText(path, entry, "Damage");
        }
        // A blank damage string ends the check of this entry before its Type is read, so a Type of
        // the wrong kind is tolerated here.
        if (damage->empty() || *damage == " ") {
            continue;
        }
        const std::optional<std::string> type = TextMember(entry, "Type");
        if (!type) {
            return ExpectedText(path, entry, "Type");
        }
        if (!IsListed(document, *type)) {
            outcome.Notes.push_back(fmt::format("{}.Type: no EnemyDatas entry for \"{}\"", path, *type));
        }
    }
    return {};
}

}  // namespace

std::optional<std::vector<double>> UpgradesStringsParser::ParseTable(std::string_view text,
                                                                     std::string* badPiece) {
    std::vector<double> values;
    std::size_t start = 0;
    // When no space is left, find returns npos, which min turns into the end of the text. For "10
    // 2,5" the pieces span 0 to 2 and 3 to 6; start then becomes 7, past the size of 6, and the
    // loop ends with 10 and 2.5. An empty text gives an empty table, not a failure.
    while (start <= text.size()) {
        std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) {
            continue;
        }
        std::optional<double> value = ParseNumber(std::string(piece));
        if (!value) {
            if (badPiece != nullptr) {
                *badPiece = std::string(piece);
            }
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

UpgradesStringsParser::Outcome UpgradesStringsParser::ParseStrings(
    nlohmann::ordered_json& upgradesController) {
    if (!upgradesController.is_object()) {
        return Failure("expected an UpgradesController object");
    }
    // Adding a member moves the others, so the tables' object is made before anything is looked up.
    nlohmann::ordered_json& tables = upgradesController[std::string(kPlayerDatas)];
    // Indexing creates a missing member as null, so an absent table object and an explicit null
    // both become an empty object.
    if (tables.is_null()) {
        tables = nlohmann::ordered_json::object();
    }
    if (!tables.is_object()) {
        return Failure(fmt::format("{}: expected an object", kPlayerDatas));
    }
    const auto strings = upgradesController.find(kPlayerStrings);
    if (strings == upgradesController.end() || !strings->is_object()) {
        return Failure(fmt::format("{}: missing the table strings", kPlayerStrings));
    }
    for (std::string_view table : kTables) {
        const std::string path = fmt::format("{}.{}", kPlayerStrings, table);
        const auto text = strings->find(table);
        if (text == strings->end() || !text->is_string()) {
            return Failure(fmt::format("{}: expected a string of numbers", path));
        }
        std::string badPiece;
        std::optional<std::vector<double>> values = ParseTable(text->get<std::string>(), &badPiece);
        if (!values) {
            return Failure(fmt::format("{}: \"{}\" is not a number", path, badPiece));
        }
        // Only the inner object can grow here, so the strings iterator into the outer one stays
        // valid.
        tables[std::string(table)] = *values;
    }
    Outcome outcome;
    // The tables are already replaced in memory by now. On an error, Failure builds a new Outcome,
    // so notes gathered so far are dropped.
    if (std::string error = CheckEnemyStrings(upgradesController, outcome); !error.empty()) {
        return Failure(std::move(error));
    }
    return outcome;
}

UpgradesStringsParser::Outcome UpgradesStringsParser::ParseFile(const std::filesystem::path& file) {
    // Comments are accepted on the way in; the rewritten file carries none.
    engine::ContentReport report;
    std::optional<nlohmann::ordered_json> document =
        engine::ContentJsonParser::ParseFile<nlohmann::ordered_json>(file, report);
    if (!document) {
        return Failure(fmt::format("{}: {}", file.string(), report.FirstError()->PathAndText()));
    }
    Outcome outcome = ParseStrings(*document);
    if (!outcome.IsOk) {
        outcome.Error = fmt::format("{}: {}", file.string(), outcome.Error);
        return outcome;
    }
    for (const engine::ContentProblem& problem : report.Problems()) {
        outcome.Notes.push_back(problem.PathAndText());
    }
    // Opening with trunc empties the file at once, so this must stay after the last check that can
    // refuse the content.
    std::ofstream output(file, std::ios::binary | std::ios::trunc);
    output << engine::ContentJsonWriter::Write(*document);
    if (!output) {
        return Failure(fmt::format("{}: cannot write the file", file.string()));
    }
    return outcome;
}

}  // namespace Tarnwick
