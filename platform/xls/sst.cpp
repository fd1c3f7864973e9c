#include "sst.h"

#include "biffrecords.h"

#include <algorithm>

namespace xls {
namespace {

// Writes a record whose body may outgrow kMaxRecordBody: when it is full the
// writer closes it and goes on in a CONTINUE record.
class ContinuedRecord {
public:
    ContinuedRecord(Bytes &stream, RecordType type) : stream_(stream) { begin(type); }

    std::size_t room() const { return kMaxRecordBody - (stream_.size() - headerAt_ - 4); }
    std::size_t offsetInRecord() const { return stream_.size() - headerAt_; }
    void next() {
        finish();
        begin(kContinue);
    }
    // Fills in the length of the record being written.
    void finish() {
        setU16(stream_, headerAt_ + 2, static_cast<std::uint16_t>(stream_.size() - headerAt_ - 4));
    }

private:
    void begin(RecordType type) {
        headerAt_ = stream_.size();
        putU16(stream_, type);
        putU16(stream_, 0);
    }

    Bytes &stream_;
    std::size_t headerAt_ = 0;
};

// One EXTSST entry: where the first string of a bucket starts, as an
// absolute stream position and as an offset from its record's header.
struct Bucket {
    std::uint32_t streamPosition;
    std::uint16_t recordOffset;
};

// Strings per EXTSST bucket: at least 8, and never more than 128 buckets.
std::uint16_t bucketSize(std::size_t count) {
    return static_cast<std::uint16_t>(std::max<std::size_t>(8, (count + 127) / 128));
}

// A string's count and flags must not be split from its first character;
// when its characters are split, the CONTINUE record repeats the flags byte.
void putSharedString(ContinuedRecord &record, Bytes &stream, const std::u16string &text,
                     bool wide) {
    const std::size_t unit = wide ? 2 : 1;
    std::size_t done = 0;
    for (;;) {
        const std::size_t count = std::min(text.size() - done, record.room() / unit);
        putCharacters(stream, std::u16string_view(text).substr(done, count), wide);
        done += count;
        if (done == text.size())
            return;
        record.next();
        putU8(stream, wide ? 1 : 0);
    }
}

void putExtSst(Bytes &stream, std::uint16_t perBucket, const std::vector<Bucket> &buckets) {
    Bytes body;
    putU16(body, perBucket);
    for (const Bucket &bucket : buckets) {
        putU32(body, bucket.streamPosition);
        putU16(body, bucket.recordOffset);
        putU16(body, 0);
    }
    putRecord(stream, kExtSst, body);
}

} // namespace

std::uint32_t SharedStrings::add(const std::u16string &text) {
    ++references_;
    const auto [it, added] =
        indexes_.try_emplace(text, static_cast<std::uint32_t>(strings_.size()));
    if (added)
        strings_.push_back(text);
    return it->second;
}

void SharedStrings::write(Bytes &stream) const {
    const std::uint16_t perBucket = bucketSize(strings_.size());
    std::vector<Bucket> buckets;
    ContinuedRecord record(stream, kSst);
    putU32(stream, references_);
    putU32(stream, static_cast<std::uint32_t>(strings_.size()));
    for (std::size_t i = 0; i < strings_.size(); ++i) {
        const bool wide = !isCompressible(strings_[i]);
        // The count, the flags and the first character, which stay together.
        const std::size_t start = 3 + (strings_[i].empty() ? 0 : (wide ? 2 : 1));
        if (record.room() < start)
            record.next();
        if (i % perBucket == 0)
            buckets.push_back({static_cast<std::uint32_t>(stream.size()),
                               static_cast<std::uint16_t>(record.offsetInRecord())});
        putU16(stream, static_cast<std::uint16_t>(strings_[i].size()));
        putU8(stream, wide ? 1 : 0);
        putSharedString(record, stream, strings_[i], wide);
    }
    record.finish();
    putExtSst(stream, perBucket, buckets);
}

} // namespace xls
