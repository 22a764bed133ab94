#include "engine/content/ContentJsonParser.h"

#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// A path of more steps (keys and indices) than any real file has is shortened to its head and tail.
constexpr std::size_t kLongestPath = 24;
constexpr std::size_t kPathHead = 8;
constexpr std::size_t kPathTail = 4;

// Builds the document with nlohmann's own DOM builder and keeps track of where it is, so that a
// problem can be named by its JSON path.
template <class Json>
class TrackingHandler {
public:
    using Integer = typename Json::number_integer_t;
    using Unsigned = typename Json::number_unsigned_t;
    using Float = typename Json::number_float_t;
    using String = typename Json::string_t;
    using Binary = typename Json::binary_t;

    TrackingHandler(Json& root, const std::string& file, ContentReport& report)
        : _dom(root, /*allow_exceptions=*/false), _file(file), _report(report) {}

    bool null() { return Value() && _dom.null(); }
    bool boolean(bool value) { return Value() && _dom.boolean(value); }
    bool number_integer(Integer value) { return Value() && _dom.number_integer(value); }
    bool number_unsigned(Unsigned value) { return Value() && _dom.number_unsigned(value); }
    bool number_float(Float value, const String& text) { return Value() && _dom.number_float(value, text); }
    bool string(String& value) { return Value() && _dom.string(value); }
    bool binary(Binary& value) { return Value() && _dom.binary(value); }

    bool start_object(std::size_t size) { return Open(true) && _dom.start_object(size); }
    bool start_array(std::size_t size) { return Open(false) && _dom.start_array(size); }
    bool end_object() {
        _frames.pop_back();
        return _dom.end_object();
    }
    bool end_array() {
        _frames.pop_back();
        return _dom.end_array();
    }

    bool key(String& name) {
        Frame& frame = _frames.back();
        frame.key = name;
        if (!frame.keys.insert(name).second) {
            _report.Warning(_file, PathOfNext(), "duplicate key in one object; the last value wins");
        }
        return _dom.key(name);
    }

    bool parse_error(std::size_t /*position*/, const std::string& token,
                     const nlohmann::json::exception& error) {
        // Error 406 is a number that does not fit a double ("1e999"): the one problem of a value
        // rather than of the syntax, so it is named by the value's path.
        if (error.id == 406) {
            _report.Error(_file, PathOfNext(), fmt::format("number out of range: {}", token));
        } else {
            _report.Error(_file, "", ContentJsonParser::ErrorText(error));
        }
        return false;
    }

private:
    struct Frame {
        bool isObject = false;
        std::size_t count = 0;  // elements of an array seen so far
        std::string key;        // the key of an object's current member
        std::set<std::string, std::less<>> keys;
    };

    // Every value counts as an element of the array it is in.
    bool Value() {
        if (!_frames.empty() && !_frames.back().isObject) {
            ++_frames.back().count;
        }
        return true;
    }

    bool Open(bool isObject) {
        if (_frames.size() >= ContentJsonParser::kMaxDepth) {
            _report.Error(
                _file, PathOfNext(),
                fmt::format("nested deeper than {} arrays and objects", ContentJsonParser::kMaxDepth));
            return false;
        }
        Value();
        _frames.push_back(Frame{isObject, 0, {}, {}});
        return true;
    }

    // The path of the value the parser reads next: the current member of an object, the next
    // element of an array.
    std::string PathOfNext() const {
        std::vector<std::string> segments;
        for (std::size_t i = 0; i < _frames.size(); ++i) {
            const Frame& frame = _frames[i];
            const bool isInnermost = i + 1 == _frames.size();
            if (frame.isObject) {
                segments.push_back(i == 0 ? frame.key : "." + frame.key);
            } else {
                segments.push_back(fmt::format("[{}]", isInnermost ? frame.count : frame.count - 1));
            }
        }
        std::string path;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            if (segments.size() > kLongestPath && i == kPathHead) {
                path += "...";
                i = segments.size() - kPathTail;
                path += segments[i].starts_with('.') ? segments[i].substr(1) : segments[i];
                continue;
            }
            path += segments[i];
        }
        return path;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    const std::string& _file;
    ContentReport& _report;
    std::vector<Frame> _frames;
};

}  // namespace

template <class Json>
std::optional<Json> ContentJsonParser::Parse(std::string_view text, const std::string& file,
                                             ContentReport& report) {
    Json document;
    TrackingHandler<Json> handler(document, file, report);
    const bool parsed = Json::sax_parse(text, &handler, nlohmann::json::input_format_t::json, /*strict=*/true,
                                        /*ignore_comments=*/true);
    if (!parsed) {
        return std::nullopt;
    }
    return document;
}

template <class Json>
std::optional<Json> ContentJsonParser::ParseFile(const std::filesystem::path& path, ContentReport& report) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    if (!stream) {
        report.Error(path.string(), "", "cannot read the file");
        return std::nullopt;
    }
    return Parse<Json>(text.str(), path.string(), report);
}

std::string ContentJsonParser::ErrorText(const nlohmann::json::exception& error) {
    const std::string message = error.what();
    const std::size_t end = message.find("] ");
    if (message.starts_with("[json.exception.") && end != std::string::npos) {
        return message.substr(end + 2);
    }
    return message;
}

template std::optional<nlohmann::json> ContentJsonParser::Parse<nlohmann::json>(std::string_view,
                                                                                const std::string&,
                                                                                ContentReport&);
template std::optional<nlohmann::ordered_json> ContentJsonParser::Parse<nlohmann::ordered_json>(
    std::string_view, const std::string&, ContentReport&);
template std::optional<nlohmann::json> ContentJsonParser::ParseFile<nlohmann::json>(
    const std::filesystem::path&, ContentReport&);
template std::optional<nlohmann::ordered_json> ContentJsonParser::ParseFile<nlohmann::ordered_json>(
    const std::filesystem::path&, ContentReport&);

}  // namespace engine
