// ErrorText: the type of lastError. The loading worker and the main thread
// both report errors, so every access takes one lock and hands out copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>

namespace TAV {

class ErrorText {
public:
    // Told every non-empty text written, in the order of the writes.
    using WriteSink = void (*)(std::string_view text);

    explicit ErrorText(std::string initial);
    ErrorText(const ErrorText&) = delete;
    ErrorText& operator=(const ErrorText&) = delete;

    ErrorText& operator=(std::string text);

    std::string str() const;
    operator std::string() const { return str(); }

    // Points into a copy owned by the calling thread; valid until that thread
    // calls c_str() again, so it suits a single printf, not keeping.
    const char* c_str() const;

    bool empty() const;
    void clear();
    std::size_t find(std::string_view needle, std::size_t from = 0) const;
    bool startsWith(std::string_view prefix) const;

    // Counts every write. A caller that notes the count before an operation
    // knows afterwards whether the text is about that operation or is older.
    std::uint64_t writeCount() const;

    // Null stops telling. The sink runs under this text's lock, so it must not
    // read or write this text.
    void setWriteSink(WriteSink sink);

    friend bool operator==(const ErrorText& error, std::string_view text) { return error.str() == text; }
    friend std::string operator+(std::string left, const ErrorText& error) { return left + error.str(); }
    friend std::string operator+(const ErrorText& error, std::string_view right) { return error.str().append(right); }
    friend std::ostream& operator<<(std::ostream& out, const ErrorText& error);

private:
    mutable std::mutex lock_;
    std::string text_;
    std::uint64_t writes_ = 0;
    WriteSink sink_ = nullptr;
};

}  // namespace TAV
