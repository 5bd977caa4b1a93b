// The locked last-error text.
#include "engine/runtime/error_text.h"

#include <ostream>
#include <utility>

namespace TAV {

ErrorText::ErrorText(std::string initial) : text_(std::move(initial)) {}

// Every write is counted, including clear(), but only non-empty text reaches the sink. Calling the
// sink under the lock means writes from two threads reach it in the same order they were stored.
ErrorText& ErrorText::operator=(std::string text) {
    std::lock_guard guard(lock_);
    text_ = std::move(text);
    ++writes_;
    if (sink_ != nullptr && !text_.empty()) {
        sink_(text_);
    }
    return *this;
}

std::string ErrorText::str() const {
    std::lock_guard guard(lock_);
    return text_;
}

// The copy is per thread, so another thread's later write or c_str() call cannot move the pointer
// this thread holds.
const char* ErrorText::c_str() const {
    thread_local std::string copy;
    copy = str();
    return copy.c_str();
}

bool ErrorText::empty() const {
    std::lock_guard guard(lock_);
    return text_.empty();
}

// Going through operator= makes a clear count as a write, while the sink is not told.
void ErrorText::clear() {
    *this = std::string();
}

std::size_t ErrorText::find(std::string_view needle, std::size_t from) const {
    std::lock_guard guard(lock_);
    return text_.find(needle, from);
}

bool ErrorText::startsWith(std::string_view prefix) const {
    std::lock_guard guard(lock_);
    return std::string_view(text_).starts_with(prefix);
}

std::uint64_t ErrorText::writeCount() const {
    std::lock_guard guard(lock_);
    return writes_;
}

// Because the sink is swapped under the lock, a write already in progress finishes with whichever
// sink it started with.
void ErrorText::setWriteSink(WriteSink sink) {
    std::lock_guard guard(lock_);
    sink_ = sink;
}

std::ostream& operator<<(std::ostream& out, const ErrorText& error) {
    return out << error.str();
}

}  // namespace TAV
