#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace skyrowan {

/// A file's bytes as `Files` hands them out. Of a package kept in memory (`Files::keepAhead`) they are the bytes kept,
/// seen where they lie; bytes read from the disk belong to this object. Either way `view()` holds for as long as this
/// object lives, and a copy of kept bytes copies only the view.
class FileBytes {
public:
    FileBytes() = default;
    /// Bytes of the caller's own.
    explicit FileBytes(std::string bytes) : _own(std::move(bytes)) {}
    /// Bytes that stay where they are for the rest of the process.
    static FileBytes ofKept(std::string_view bytes) {
        FileBytes kept;
        kept._kept = bytes;
        kept._isKept = true;
        return kept;
    }

    std::string_view view() const { return _isKept ? _kept : std::string_view(_own); }
    operator std::string_view() const { return view(); }
    std::size_t size() const { return view().size(); }
    bool empty() const { return view().empty(); }
    /// Whether these are bytes kept for the process rather than read for this object.
    bool isKept() const { return _isKept; }
    /// The bytes as a text of the caller's own, for one that keeps or changes them: taken over when they were read for
    /// this object, copied when they are kept.
    std::string take() && { return _isKept ? std::string(_kept) : std::move(_own); }

private:
    std::string _own;
    std::string_view _kept;
    bool _isKept = false;
};

} // namespace skyrowan
