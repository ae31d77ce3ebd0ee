// Reading a Lutris game file with libyaml's event parser, keeping of each node only what leads
// to `game.prefix`, so that no document tree is built.
#include "platform/wine/lutris_game.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <yaml.h>

#include <cerrno>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kestrova {
namespace {

// Lutris writes game files of a few hundred bytes, and the search reads them all on each
// press; a megabyte of short scalars keeps libyaml busy for about a tenth of a second.
constexpr std::size_t kMaxTextBytes = 256 * 1024;
// libyaml's scanner looks at every open flow collection for each token, so its time grows
// with the square of the nesting: a megabyte of "[" runs for more than five minutes. Lutris
// nests four deep.
constexpr std::size_t kMaxDepth = 64;

// Shared, because an alias repeats its anchor's node and must not copy a long scalar each time.
using SharedText = std::shared_ptr<const std::string>;

// What the search keeps of a node.
struct Node {
  enum class Kind { kString, kMapping, kOther };
  Kind kind = Kind::kOther;
  SharedText text;         // a string's value
  SharedText prefix;       // a mapping's `prefix`, when it is a string
  SharedText game_prefix;  // the `prefix` of a mapping's `game`, when that is a mapping
};

// A sequence or mapping that has started and not ended.
struct Collection {
  std::string anchor;
  bool mapping = false;
  Node node;
  std::optional<Node> key;  // a mapping's key, until its value arrives
};

// The parser and its current event, freed together.
class Events {
 public:
  explicit Events(std::string_view text) : initialized_(yaml_parser_initialize(&parser_) != 0) {
    // libyaml asserts on a null input even when its size is zero.
    const char* bytes = text.empty() ? "" : text.data();
    if (initialized_) {
      yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(bytes),
                                   text.size());
    }
  }
  ~Events() {
    yaml_event_delete(&event_);
    if (initialized_) yaml_parser_delete(&parser_);
  }
  Events(const Events&) = delete;
  Events& operator=(const Events&) = delete;

  // The next event, valid until the next call; nullptr once the text proves not to be YAML.
  const yaml_event_t* Next() {
    yaml_event_delete(&event_);
    failed_ = failed_ || !initialized_ || yaml_parser_parse(&parser_, &event_) == 0;
    return failed_ ? nullptr : &event_;
  }

 private:
  yaml_parser_t parser_{};
  yaml_event_t event_{};
  const bool initialized_;
  bool failed_ = false;
};

// An anchor's or a tag's name; empty when there is none.
std::string Name(const yaml_char_t* name) {
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// A scalar counts as a string when untagged or tagged as one: `!!binary` and the like are not.
Node Scalar(const yaml_event_t& event) {
  const auto& scalar = event.data.scalar;
  const std::string tag = Name(scalar.tag);
  Node node;
  if (tag.empty() || tag == "!" || tag == "tag:yaml.org,2002:str") {
    node.kind = Node::Kind::kString;
    node.text = std::make_shared<const std::string>(reinterpret_cast<const char*>(scalar.value),
                                                    scalar.length);
  }
  return node;
}

bool IsString(const Node& node, std::string_view text) {
  return node.kind == Node::Kind::kString && *node.text == text;
}

// Gives a finished node to the mapping around it, as a key or as the value of the last key.
void AddToMapping(Node node, Collection& mapping) {
  if (!mapping.key) {
    mapping.key = std::move(node);
    return;
  }
  const Node key = std::move(*mapping.key);
  mapping.key.reset();
  if (IsString(key, "prefix")) {
    mapping.node.prefix = node.kind == Node::Kind::kString ? node.text : nullptr;
  } else if (IsString(key, "game")) {
    mapping.node.game_prefix = node.kind == Node::Kind::kMapping ? node.prefix : nullptr;
  }
}

// The root node of the text's first document; nullopt when there is none, or when the text
// is not valid YAML up to that document's end or nests too deep.
std::optional<Node> FirstRoot(std::string_view text) {
  Events events(text);
  std::map<std::string, Node> anchors;
  std::vector<Collection> open;
  std::optional<Node> root;
  while (const yaml_event_t* event = events.Next()) {
    std::optional<Node> done;  // the node that this event completes
    switch (event->type) {
      case YAML_SCALAR_EVENT:
        done = Scalar(*event);
        if (event->data.scalar.anchor != nullptr) anchors[Name(event->data.scalar.anchor)] = *done;
        break;
      case YAML_ALIAS_EVENT: {
        const auto anchor = anchors.find(Name(event->data.alias.anchor));
        if (anchor == anchors.end()) return std::nullopt;
        done = anchor->second;
        break;
      }
      case YAML_SEQUENCE_START_EVENT:
      case YAML_MAPPING_START_EVENT: {
        if (open.size() == kMaxDepth) return std::nullopt;
        const bool mapping = event->type == YAML_MAPPING_START_EVENT;
        const std::string anchor = Name(mapping ? event->data.mapping_start.anchor
                                                : event->data.sequence_start.anchor);
        // Until the collection ends, an alias to it stands for neither a string nor a mapping.
        if (!anchor.empty()) anchors[anchor] = Node();
        Collection& started = open.emplace_back();
        started.anchor = anchor;
        started.mapping = mapping;
        if (mapping) started.node.kind = Node::Kind::kMapping;
        break;
      }
      case YAML_SEQUENCE_END_EVENT:
      case YAML_MAPPING_END_EVENT:
        done = std::move(open.back().node);
        if (!open.back().anchor.empty()) anchors[open.back().anchor] = *done;
        open.pop_back();
        break;
      case YAML_DOCUMENT_END_EVENT:
        // Without a closing "...", libyaml reports the end before it has read what follows,
        // which may still be text that the document cannot hold: read one event further.
        return events.Next() != nullptr ? root : std::nullopt;
      case YAML_STREAM_END_EVENT:
        return root;
      default:
        break;
    }
    if (!done) continue;
    if (open.empty()) {
      root = std::move(done);
    } else if (open.back().mapping) {
      AddToMapping(std::move(*done), open.back());
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LutrisGamePrefix(std::string_view yaml_text, std::string_view home) {
  if (yaml_text.size() > kMaxTextBytes) return std::nullopt;
  const std::optional<Node> root = FirstRoot(yaml_text);
  if (!root || !root->game_prefix) return std::nullopt;
  std::string prefix = *root->game_prefix;
  if (prefix.size() >= 2 && prefix[0] == '~' && prefix[1] == '/' && !home.empty()) {
    prefix = std::string(home) + prefix.substr(1);
  }
  // A NUL would cut the path short wherever it is used.
  if (prefix.empty() || prefix.front() != '/' || prefix.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  return prefix;
}

std::optional<std::string> LutrisGameFilePrefix(const std::string& path, std::string_view home) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info;
  bool read_all = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  std::string text;
  char chunk[4096];
  // One byte over the limit is enough for LutrisGamePrefix to refuse the text.
  while (read_all && text.size() <= kMaxTextBytes) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    read_all = got > 0;
    if (read_all) text.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (!read_all) return std::nullopt;
  return LutrisGamePrefix(text, home);
}

}  // namespace kestrova
