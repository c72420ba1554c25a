/*
 * Reads and writes the game's file form over two backings. Every typed read or write goes through
 * ReadBytes or WriteBytes, which call the subclass's DoRead or DoWrite and set the failure flag on
 * any short transfer, so each later call on that file fails too. Numbers are put together byte by
 * byte, lowest first, whatever the host's byte order, and floats travel as their bit pattern.
 * MemoryFile keeps a vector and a position. DiskFile reads the whole file at OpenRead; for writing
 * it goes through a temporary file that Commit flushes, syncs and renames over the target, and the
 * destructor deletes a temporary file that was never committed.
 */
#include "platform/BinaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/PartialFiles.h"
#include "platform/Path.h"
#include "platform/WholeFile.h"

namespace {

// Builds U from sizeof(U) bytes, lowest first: bytes 0x34 0x12 give 0x1234 for a uint16_t. When
// the read fails, out is left as it was.
template <typename U>
bool ReadLE(BinaryFile& f, U& out) {
    uint8_t b[sizeof(U)];
    if (!f.ReadBytes(b, sizeof(U)))
        return false;
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i)
        v |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
    out = v;
    return true;
}

// The mirror of ReadLE: 0x1234 as a uint16_t is written as 0x34 and then 0x12.
template <typename U>
bool WriteLE(BinaryFile& f, U v) {
    uint8_t b[sizeof(U)];
    for (size_t i = 0; i < sizeof(U); ++i)
        b[i] = static_cast<uint8_t>(v >> (8 * i));
    return f.WriteBytes(b, sizeof(U));
}

// The rename itself is kept only once the folder's entry is on disk; a
// folder that cannot be synced still holds the new file, so this is no
// failure of the write.
void SyncFolderOf(const std::string& path) {
    // A bare file name has an empty parent path, so the current folder is synced instead.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Copies up to count bytes of a file held in memory from its read position
// on, and moves the position past them.
size_t TakeBytes(const std::vector<uint8_t>& bytes, size_t& pos, void* dst, size_t count) {
    // pos never passes the end, because it only moves on by bytes that exist, so the subtraction
    // cannot wrap. A read that runs past the end returns fewer than count, and ReadBytes turns
    // that into failure.
    const size_t n = std::min(count, bytes.size() - pos);
    // An empty read may come with null pointers, which memcpy must not see.
    if (n == 0)
        return 0;
    std::memcpy(dst, bytes.data() + pos, n);
    pos += n;
    return n;
}

}  // namespace

bool BinaryFile::ReadBytes(void* dst, size_t count) {
    if (failed_)
        return false;
    // Even when some bytes did reach dst, a short read counts as a failed read.
    if (DoRead(dst, count) != count)
        failed_ = true;
    return !failed_;
}

bool BinaryFile::WriteBytes(const void* src, size_t count) {
    if (failed_)
        return false;
    if (DoWrite(src, count) != count)
        failed_ = true;
    return !failed_;
}

bool BinaryFile::Read(uint8_t& v) { return ReadBytes(&v, 1); }
bool BinaryFile::Read(int8_t& v) { return ReadBytes(&v, 1); }
bool BinaryFile::Read(uint16_t& v) { return ReadLE(*this, v); }
bool BinaryFile::Read(uint32_t& v) { return ReadLE(*this, v); }

// The bits are read unsigned and then converted, so 0xFFFF becomes -1.
bool BinaryFile::Read(int16_t& v) {
    uint16_t u;
    if (!ReadLE(*this, u))
        return false;
    v = static_cast<int16_t>(u);
    return true;
}

bool BinaryFile::Read(int32_t& v) {
    uint32_t u;
    if (!ReadLE(*this, u))
        return false;
    v = static_cast<int32_t>(u);
    return true;
}

// The bit pattern is copied unchanged, so NaN payloads and negative zero survive a write and a
// read.
bool BinaryFile::Read(float& v) {
    uint32_t u;
    if (!ReadLE(*this, u))
        return false;
    std::memcpy(&v, &u, sizeof v);
    return true;
}

bool BinaryFile::Read(double& v) {
    uint64_t u;
    if (!ReadLE(*this, u))
        return false;
    std::memcpy(&v, &u, sizeof v);
    return true;
}

bool BinaryFile::ReadBool(bool& v) {
    uint8_t b;
    if (!Read(b))
        return false;
    v = b != 0;
    return true;
}

// The caller's string is replaced only after both the length and the text are read, so a failed
// read leaves it as it was. A length of 0 gives an empty string.
bool BinaryFile::ReadString(std::string& s) {
    uint8_t len;
    if (!Read(len))
        return false;
    std::string text(len, '\0');
    if (!ReadBytes(text.data(), len))
        return false;
    s = std::move(text);
    return true;
}

bool BinaryFile::Write(uint8_t v) { return WriteBytes(&v, 1); }
bool BinaryFile::Write(int8_t v) { return WriteBytes(&v, 1); }
bool BinaryFile::Write(uint16_t v) { return WriteLE(*this, v); }
// Signed values are written as their unsigned bit pattern: -1 as an int16_t writes FF FF.
bool BinaryFile::Write(int16_t v) { return WriteLE(*this, static_cast<uint16_t>(v)); }
bool BinaryFile::Write(uint32_t v) { return WriteLE(*this, v); }
bool BinaryFile::Write(int32_t v) { return WriteLE(*this, static_cast<uint32_t>(v)); }

bool BinaryFile::Write(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return WriteLE(*this, u);
}

bool BinaryFile::Write(double v) {
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return WriteLE(*this, u);
}

bool BinaryFile::WriteBool(bool v) { return Write(static_cast<uint8_t>(v ? 1 : 0)); }

// The check comes before any byte is written, so a refused string leaves none of itself in the
// file.
bool BinaryFile::WriteString(const std::string& s) {
    if (s.size() > kLongestStoredString) {
        Fail();
        return false;
    }
    return Write(static_cast<uint8_t>(s.size())) && WriteBytes(s.data(), s.size());
}

std::string FitStoredString(std::string text) {
    if (text.size() > kLongestStoredString)
        text.resize(kLongestStoredString);
    return text;
}

size_t MemoryFile::DoRead(void* dst, size_t count) { return TakeBytes(bytes_, pos_, dst, count); }

// At the end the bytes are appended. Inside the data they overwrite what is there, and the vector
// grows only for the part past its end, so a write after Rewind replaces bytes from the start. The
// whole count is always reported, so a write to memory never fails the file.
size_t MemoryFile::DoWrite(const void* src, size_t count) {
    const auto* p = static_cast<const uint8_t*>(src);
    if (pos_ == bytes_.size()) {
        bytes_.insert(bytes_.end(), p, p + count);
    } else {
        if (pos_ + count > bytes_.size())
            bytes_.resize(pos_ + count);
        std::memcpy(bytes_.data() + pos_, p, count);
    }
    pos_ += count;
    return count;
}

DiskFile::DiskFile(std::FILE* fp, std::string target, std::string temp)
    : fp_(fp), target_(std::move(target)), temp_(std::move(temp)) {}

// Commit clears temp_, so only a file that was never committed has its temporary file removed
// here, and the target is left untouched.
DiskFile::~DiskFile() {
    if (fp_)
        std::fclose(fp_);
    if (!temp_.empty())
        std::remove(temp_.c_str());
}

// A file that is too long gives a failed, empty file rather than null, so its reader sees a
// damaged file, not a missing one. Any other fault gives null.
std::unique_ptr<DiskFile> DiskFile::OpenRead(const std::string& storedPath, uint64_t maxBytes) {
    WholeFileFault fault = WholeFileFault::None;
    std::optional<std::vector<uint8_t>> contents = ReadWholeFile(ResolvePath(storedPath), maxBytes, &fault);
    if (fault == WholeFileFault::TooLong) {
        std::unique_ptr<DiskFile> refused(new DiskFile(std::vector<uint8_t>{}));
        refused->Fail();
        return refused;
    }
    if (!contents)
        return nullptr;
    return std::unique_ptr<DiskFile>(new DiskFile(std::move(*contents)));
}

std::unique_ptr<DiskFile> DiskFile::OpenWrite(const std::string& storedPath) {
    const std::filesystem::path target = ResolvePath(storedPath);
    const std::string path = target.string();
    const std::string temp = (target.parent_path() / PartialFileName(target.filename().string())).string();
    // Whatever an earlier write left under the temporary name goes first, a
    // link among it, so that the write cannot be led to another file; the
    // new one is made afresh and never through a link.
    ::unlink(temp.c_str());
    // O_EXCL makes the open fail if the name exists again, and O_NOFOLLOW refuses a link; the mode
    // is still reduced by the umask.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    std::FILE* fp = ::fdopen(fd, "wb");
    if (!fp) {
        ::close(fd);
        ::unlink(temp.c_str());
        return nullptr;
    }
    return std::unique_ptr<DiskFile>(new DiskFile(fp, path, temp));
}

// Gives false for a file opened to read and for a second call. fclose always runs, even after a
// failed flush or sync, and fp_ is cleared so the destructor does not close it again. On failure
// temp_ is kept, so the destructor deletes the temporary file.
bool DiskFile::Commit() {
    if (temp_.empty() || !fp_)
        return false;
    bool good = Ok() && std::fflush(fp_) == 0 && fsync(fileno(fp_)) == 0;
    // fclose comes first in the expression so that it is called even when good is already false.
    good = std::fclose(fp_) == 0 && good;
    fp_ = nullptr;
    if (good && std::rename(temp_.c_str(), target_.c_str()) == 0) {
        temp_.clear();
        SyncFolderOf(target_);
        return true;
    }
    return false;
}

bool DiskFile::AtEnd() const { return readPos_ == contents_.size(); }

bool MoveFileDurably(const std::string& fromStoredPath, const std::string& toStoredPath) {
    const std::string to = ResolvePath(toStoredPath).string();
    if (std::rename(ResolvePath(fromStoredPath).string().c_str(), to.c_str()) != 0)
        return false;
    SyncFolderOf(to);
    return true;
}

size_t DiskFile::DoRead(void* dst, size_t count) { return TakeBytes(contents_, readPos_, dst, count); }

// A file opened to read has no fp_, so each write moves 0 bytes and fails the file.
size_t DiskFile::DoWrite(const void* src, size_t count) {
    return fp_ && !temp_.empty() ? std::fwrite(src, 1, count, fp_) : 0;
}

// Only the count is checked before writing. Each element's result is left to the failure flag, so
// a string over 255 bytes fails the file midway, and Ok reports it.
bool WriteStringList(BinaryFile& f, const std::vector<std::string>& list) {
    if (list.size() > UINT16_MAX)
        return false;
    f.Write(static_cast<uint16_t>(list.size()));
    for (const std::string& s : list)
        f.WriteString(s);
    return f.Ok();
}

// The list is cleared first; after a failed read it holds the strings read before the failure.
bool ReadStringList(BinaryFile& f, std::vector<std::string>& list) {
    list.clear();
    uint16_t count = 0;
    if (!f.Read(count))
        return false;
    for (uint16_t i = 0; i < count; ++i) {
        std::string s;
        if (!f.ReadString(s))
            return false;
        list.push_back(std::move(s));
    }
    return true;
}
