#include "game/data/SaveFileReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

std::string SaveFileError::Text() const {
    return "SaveFileError: " + what + " at byte " + std::to_string(offset);
}

// Copies well-formed sequences unchanged and puts one U+FFFD in place of a malformed stretch. The
// result is itself well-formed, so running it through again, as the dump does, changes nothing.
std::string SanitizeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // need is the number of bytes after the lead; it stays 0 for a byte that cannot start a
        // sequence, such as 0x80, 0xC0 or 0xF5. lo and hi narrow only the first following byte,
        // which shuts out overlong forms (after E0 and F0), surrogates (after ED) and values past
        // U+10FFFF (after F4).
        size_t need = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            need = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            need = 2;
            lo = c == 0xE0 ? 0xA0 : 0x80;
            hi = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            need = 3;
            lo = c == 0xF0 ? 0x90 : 0x80;
            hi = c == 0xF4 ? 0x8F : 0xBF;
        }
        // On failure k is the number of bytes to replace: the lead and the continuation bytes
        // accepted so far. The byte that broke the sequence is read again as a new lead. In E2 82
        // 41 the check stops at k = 2, so one U+FFFD stands for two bytes and the 'A' survives.
        size_t k = 1;
        bool ok = need > 0;
        for (; ok && k <= need; ++k) {
            if (i + k >= n) {
                ok = false;
                break;
            }
            const unsigned char d = b[i + k];
            const unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
            if (d < l || d > h) {
                ok = false;
                break;
            }
        }
        if (ok) {
            out.append(s.substr(i, need + 1));
            i += need + 1;
        } else {
            out.append("\xEF\xBF\xBD");
            i += k;
        }
    }
    return out;
}

namespace {

// Record types of the format.
enum : uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
    kNullMultiple256 = 13,
    kNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

// Member type kinds. Only Primitive members carry their value inline; every
// other kind is followed by a record.
enum : uint8_t {
    kPrimitive = 0,
    kObjectKind = 2,
    kClassKind = 3,
    kUserClassKind = 4,
    // Kinds 1, 5 and 6 have no constant here: TypeInfo accepts them and reads nothing extra for
    // them.
    kMaxKind = 7
};
// Such a member carries a primitive type code in the layout, as a primitive one does, but its
// value still follows as a record.
constexpr uint8_t kPrimitiveArrayKind = 7;

enum : uint8_t {
    kBoolean = 1,
    kByte = 2,
    kChar = 3,
    kDecimal = 5,
    kDouble = 6,
    kInt16 = 7,
    kInt32 = 8,
    kInt64 = 9,
    kSByte = 10,
    kSingle = 11,
    kTimeSpan = 12,
    kDateTime = 13,
    kUInt16 = 14,
    kUInt32 = 15,
    kUInt64 = 16,
};

// Nested objects are read by recursion, so this also bounds the use of the call stack.
constexpr int kMaxDepth = 64;
constexpr int32_t kMaxHashSize = 7199369; // the top of the dictionary's prime table

// Thrown by both passes through Fail and caught only in SaveFileReader::Read.
struct Failure {
    std::string what;
    size_t offset;
};

// One entry of a class layout. prim is a primitive type code when kind is kPrimitive or
// kPrimitiveArrayKind, and 0 otherwise.
struct Member {
    std::string_view name;
    uint8_t kind;
    uint8_t prim;
};

// The layout's members are the member_count entries from first_member on in the parser's member
// table. Objects made with kClassWithId share the ClassInfo of an earlier record.
struct ClassInfo {
    std::string_view name;
    uint32_t first_member;
    uint32_t member_count;
};

// Sixteen bytes: a file may hold a value in nearly every byte, so this is
// what a read costs per byte at most, and the file size limit follows it.
struct Value {
    enum Kind : uint8_t { Null, Prim, Object };
    // Prim: the value's bits; Object: the id referred to; Null: how many
    // nulls it stands for (more than one only in arrays).
    uint64_t bits = 1;
    // Position in the file, for messages. Being 32 bits wide, it depends on Read refusing larger
    // files before the parse: kMaxFileSize has to stay within that range.
    uint32_t offset = 0;
    Kind kind = Null;
    uint8_t prim = 0;

    // Ids pass through uint32_t both ways, so a negative one survives: -1 is kept as 0xFFFFFFFF
    // and comes back as -1.
    int32_t id() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    void SetId(int32_t id) { bits = static_cast<uint32_t>(id); }
    uint32_t run() const { return kind == Null ? static_cast<uint32_t>(bits) : 1; }
};
static_assert(sizeof(Value) == 16);

// Class and Array objects own the range of count values that starts at first. A String uses only
// text, which views either the file's bytes or a repaired copy kept by the parser.
struct Object {
    enum Kind : uint8_t { Class, String, Array };
    Kind kind;
    uint32_t offset;
    uint32_t cls;   // Class: index into classes
    uint32_t first; // Class and Array: first value
    uint32_t count; // Class: member count; Array: values (a run of nulls is one)
    std::string_view text;
};

// Object ids to table positions: open addressing in one block, since a read
// looks up every id a few times and a profile holds a few dozen of them. Id 0
// marks a free slot (the format never uses it; the reader refuses it).
//
// The ids are the file's to choose, so they are mixed with a key drawn once
// per process before they pick a slot: a file cannot line its ids up in one
// run of slots and turn each lookup into a walk through all of them.
class IdTable {
public:
    // Room for about `expected` ids before the first growth.
    void Reserve(size_t expected) {
        // Sizes are powers of two, so that & (size - 1) can wrap a position. An estimate of 100
        // ids goes through 64 and 128 and stops at 256, the first size that leaves half the slots
        // free. The cap of 8192 limits what an estimate taken from the file size may allocate;
        // Grow covers the rest.
        size_t n = 64;
        while (n < 2 * expected && n < 8192) {
            n *= 2;
        }
        slots_.assign(n, Slot{0, 0});
        count_ = 0;
    }

    // False when the id is already there.
    bool Insert(int32_t id, uint32_t value) {
        // Keeps at least half of the slots free, so a probe is sure to meet a free one and end.
        // With 64 slots the 33rd id triggers the growth (66 > 64). A table that was never reserved
        // has no slots and gets its first 64 here.
        if (2 * (count_ + 1) > slots_.size()) {
            Grow();
        }
        for (size_t i = Home(id);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].id == id) {
                return false;
            }
            if (slots_[i].id == 0) {
                slots_[i] = {id, value};
                ++count_;
                return true;
            }
        }
    }
    const uint32_t* Find(int32_t id) const {
        // Without slots the mask below would be meaningless, and an id of 0 would match a free
        // slot. The returned pointer lasts only until the next Insert, which may move the slots.
        if (slots_.empty() || id == 0) {
            return nullptr;
        }
        for (size_t i = Home(id);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].id == id) {
                return &slots_[i].value;
            }
            if (slots_[i].id == 0) {
                return nullptr;
            }
        }
    }

private:
    struct Slot {
        int32_t id;
        uint32_t value;
    };
    // Drawn once per process; each table keeps its own copy so a lookup does
    // not pay the guard of a function-local static every time.
    static uint32_t ProcessKey() {
        static const uint32_t key = std::random_device{}();
        return key;
    }
    size_t Home(int32_t id) const {
        uint32_t h = static_cast<uint32_t>(id) ^ key_;
        h ^= h >> 16;
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
        h *= 0xC2B2AE35u;
        h ^= h >> 16;
        return h & (slots_.size() - 1);
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{0, 0});
        count_ = 0;
        for (const Slot& s : old) {
            if (s.id != 0) {
                Insert(s.id, s.value);
            }
        }
    }
    std::vector<Slot> slots_;
    size_t count_ = 0;
    uint32_t key_ = ProcessKey();
};

[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void Fail(std::string what, size_t at) {
    throw Failure{std::move(what), at};
}

// Cuts by bytes and repairs afterwards, so a character split by the cut shows as U+FFFD.
std::string Quote(std::string_view s) {
    constexpr size_t kShown = 60;
    std::string out = "'";
    out += SanitizeUtf8(s.substr(0, kShown));
    if (s.size() > kShown) {
        out += "...";
    }
    return out + "'";
}

// First pass: the records, in file order, into flat tables. References stay
// ids until the second pass, so an object may be referenced before or after
// the record that defines it.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : d_(bytes.data()), n_(bytes.size()) {
        objects_.reserve(64);
        values_.reserve(256);
        members_.reserve(64);
        classes_.reserve(16);
        pending_.reserve(64);
        // A record takes ten bytes or more; a profile's file holds some sixty.
        index_.Reserve(n_ / 64);
        libraries_.Reserve(1);
    }

    // Reads the header (record type, root id, header id, two version numbers), then top-level
    // records until the end record. The root id is only stored here, since its object has not been
    // read yet.
    void Run() {
        if (n_ == 0) {
            Fail("the file is empty", 0);
        }
        if (U8() != kHeader) {
            Fail("the file does not start with a serialization header", 0);
        }
        root_ = I32();
        I32(); // header id: only used by remoting calls
        const size_t version_at = pos_;
        const int32_t major = I32();
        const int32_t minor = I32();
        if (major != 1 || minor != 0) {
            Fail("unsupported format version " + std::to_string(major) + "." +
                     std::to_string(minor),
                 version_at);
        }
        for (;;) {
            const size_t at = pos_;
            if (pos_ >= n_) {
                Fail("the file ends before its end record", at);
            }
            const uint8_t type = U8();
            if (type == kMessageEnd) {
                return; // anything after the end record is not ours to read
            }
            if (type == kLibrary) {
                Library();
                continue;
            }
            // Only objects may stand at the top level: a bare reference, null or typed primitive
            // ends in the default branch of ObjectRecord and fails.
            ObjectRecord(type, at, 0);
        }
    }

    int32_t root() const { return root_; }
    const std::vector<Object>& objects() const { return objects_; }
    const std::vector<Value>& values() const { return values_; }
    const std::vector<ClassInfo>& classes() const { return classes_; }
    const std::vector<Member>& members() const { return members_; }

    // Returns null for an unknown id. The pointer leads into objects_, so it is for use after Run,
    // when the table no longer grows; IndexOf expects a pointer obtained here.
    const Object* Find(int32_t id) const {
        const uint32_t* i = index_.Find(id);
        return i ? &objects_[*i] : nullptr;
    }
    uint32_t IndexOf(const Object* o) const { return static_cast<uint32_t>(o - objects_.data()); }

private:
    // Cannot wrap, since pos_ moves only after a check that the bytes are there.
    size_t Left() const { return n_ - pos_; }

    void Need(size_t k, const char* what) {
        if (Left() < k) [[unlikely]] {
            Truncated(what, pos_);
        }
    }
    // Kept out of line: every read checks for the end, and the check should
    // cost a compare, not a copy of the message code.
    [[noreturn]] [[gnu::cold]] [[gnu::noinline]] static void Truncated(const char* what,
                                                                       size_t at) {
        Fail(std::string("the file ends inside ") + what, at);
    }
    uint8_t U8(const char* what = "a record") {
        Need(1, what);
        return d_[pos_++];
    }
    // Reads k little-endian bytes and leaves the upper ones 0: 2A 01 gives 0x012A, or 298. There
    // is no sign extension, so a 16-bit -1 comes back as 0xFFFF.
    template <size_t k> uint64_t Raw(const char* what) {
        Need(k, what);
        uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, d_ + pos_, k);
        } else {
            for (size_t i = 0; i < k; ++i) {
                v |= static_cast<uint64_t>(d_[pos_ + i]) << (8 * i);
            }
        }
        pos_ += k;
        return v;
    }
    // A character's UTF-8 continuation bytes: skipped, the game never reads one.
    void Skip(size_t k, const char* what) {
        Need(k, what);
        pos_ += k;
    }
    int32_t I32(const char* what = "a record") {
        return static_cast<int32_t>(static_cast<uint32_t>(Raw<4>(what)));
    }

    // A count read from the file: each counted item takes at least
    // `min_bytes`, so a count the remaining bytes cannot hold is a lie.
    uint32_t Count(const char* what, size_t min_bytes) {
        // With min_bytes 2 and 1500 bytes left, a count of 1000 fails (2000 > 1500) before
        // anything is allocated for it. A min_bytes of 0 turns this test off, for arrays whose
        // length a short run of nulls can cover.
        const size_t at = pos_;
        const int32_t c = I32(what);
        if (c < 0) {
            Fail(std::string("negative ") + what, at);
        }
        if (static_cast<uint64_t>(c) * min_bytes > Left()) {
            Fail(std::string(what) + " of " + std::to_string(c) + " is more than the file holds",
                 at);
        }
        return static_cast<uint32_t>(c);
    }

    // The length comes in groups of seven bits, lowest first, with the high bit set on all but the
    // last byte: AC 02 is 0x2C + (2 << 7) = 300. A fifth byte may add only three bits, which keeps
    // the length below 2^31. The result is a view of the file, not a copy.
    std::string_view String(const char* what) {
        const size_t at = pos_;
        uint32_t len = 0;
        for (int i = 0;; ++i) {
            const uint8_t b = U8(what);
            if (i == 4 && b > 0x07) {
                Fail(std::string("malformed length of ") + what, at);
            }
            len |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) {
                break;
            }
            if (i == 4) {
                Fail(std::string("malformed length of ") + what, at);
            }
        }
        if (len > Left()) {
            Fail(std::string(what) + " of " + std::to_string(len) + " bytes runs past the end", at);
        }
        std::string_view s(reinterpret_cast<const char*>(d_ + pos_), len);
        pos_ += len;
        return s;
    }

    // Only the id is kept: a class record that names a library must find it here. The name is read
    // to move past it.
    void Library() {
        const size_t at = pos_;
        const int32_t id = I32("a library record");
        String("a library name");
        if (id == 0) {
            Fail("library id 0", at);
        }
        libraries_.Insert(id, 0); // a library named again is the same library
    }

    static bool ValidPrimitive(uint8_t p) { return p >= kBoolean && p <= kUInt64 && p != 4; }

    // Returns the value as raw bits, which Binder casts back to the type it wants. Types the game
    // has no use for must still be read to their exact length, or the next record would start in
    // the wrong place.
    uint64_t Primitive(uint8_t prim) {
        const size_t at = pos_;
        switch (prim) {
        case kBoolean:
            return U8("a boolean") != 0 ? 1 : 0;
        case kByte:
        case kSByte:
            return U8("a byte");
        case kChar: {
            const uint8_t lead = U8("a character");
            // The lead byte gives the character's length: E2 is followed by two more bytes. A lead
            // from 0x80 to 0xBF can only be a continuation byte and is refused before anything is
            // skipped.
            const size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
            if (lead >= 0x80 && lead < 0xC0) {
                Fail("malformed character", at);
            }
            Skip(extra, "a character");
            return lead;
        }
        case kDecimal:
            String("a decimal");
            return 0;
        case kInt16:
        case kUInt16:
            return Raw<2>("a 16-bit number");
        case kInt32:
        case kUInt32:
        case kSingle:
            return Raw<4>("a 32-bit number");
        case kDateTime: {
            const uint64_t v = Raw<8>("a date-time");
            // The low 62 bits are the ticks and the top two the kind, so the kind is masked off
            // before the comparison.
            if ((v & 0x3FFFFFFFFFFFFFFFull) > 3'155'378'975'999'999'999ull) {
                Fail("date-time beyond the year 9999", at);
            }
            return v;
        }
        case kDouble:
        case kInt64:
        case kTimeSpan:
        case kUInt64:
            return Raw<8>("a 64-bit number");
        default:
            Fail("unknown primitive type " + std::to_string(prim), at);
        }
    }

    uint32_t Register(Object o, int32_t id) {
        if (id == 0) {
            Fail("object id 0", o.offset);
        }
        const auto idx = static_cast<uint32_t>(objects_.size());
        if (!index_.Insert(id, idx)) {
            Fail("object id " + std::to_string(id) + " is defined twice", o.offset);
        }
        objects_.push_back(o);
        return idx;
    }

    // A value that follows as a record: a string, a reference, a null, a
    // boxed primitive or an object written in place. `null_run` is set for
    // runs of nulls, which only arrays may hold.
    Value ValueRecord(int depth, uint32_t* null_run) {
        // Library records may stand in front of the value; they are taken in and the loop goes on
        // to the next record.
        for (;;) {
            const size_t at = pos_;
            const uint8_t type = U8("a member value");
            Value v;
            v.offset = static_cast<uint32_t>(at);
            switch (type) {
            case kLibrary:
                Library();
                continue;
            case kObjectNull:
                return v;
            case kMemberReference:
                v.kind = Value::Object;
                // The id is not looked up here, as its object may come later. A reference to an
                // undefined object thus fails only when Binder follows it.
                v.SetId(I32("a reference"));
                return v;
            case kMemberPrimitiveTyped: {
                const uint8_t prim = U8("a typed primitive");
                if (!ValidPrimitive(prim)) {
                    Fail("unknown primitive type " + std::to_string(prim), at + 1);
                }
                v.kind = Value::Prim;
                v.prim = prim;
                v.bits = Primitive(prim);
                return v;
            }
            case kNullMultiple256:
            case kNullMultiple:
                if (!null_run) {
                    Fail("a run of nulls outside an array", at);
                }
                *null_run = type == kNullMultiple256 ? U8("a null run") : Count("null run", 0);
                // v stays a null; the length goes out through null_run, and Array stores it in
                // bits.
                return v;
            case kHeader:
            case kMessageEnd:
                Fail("record type " + std::to_string(type) + " inside an object", at);
            default:
                v.kind = Value::Object;
                // An object written in place is stored by its id, so Binder sees it just as it
                // sees a reference.
                v.SetId(ObjectRecord(type, at, depth + 1));
                return v;
            }
        }
    }

    void MemberValues(const ClassInfo& cls, uint32_t first, int depth) {
        for (uint32_t i = 0; i < cls.member_count; ++i) {
            const Member& m = members_[cls.first_member + i];
            Value v;
            if (m.kind == kPrimitive) {
                v.offset = static_cast<uint32_t>(pos_);
                v.kind = Value::Prim;
                v.prim = m.prim;
                v.bits = Primitive(m.prim);
            } else {
                v = ValueRecord(depth, nullptr);
            }
            // Addressed by index after the read, because nested objects append to values_ and may
            // move it. For the same reason m must not be used after ValueRecord: a nested class
            // record may move members_.
            values_[first + i] = v;
        }
    }

    // An element type or member type's extra information.
    uint8_t TypeInfo(uint8_t kind, size_t at) {
        if (kind > kMaxKind) {
            Fail("unknown member type " + std::to_string(kind), at);
        }
        if (kind == kPrimitive || kind == kPrimitiveArrayKind) {
            const size_t p_at = pos_;
            const uint8_t prim = U8("a member type");
            if (!ValidPrimitive(prim)) {
                Fail("unknown primitive type " + std::to_string(prim), p_at);
            }
            return prim;
        }
        // Class names and library ids are read only to get past them; nothing is kept, so these
        // kinds return 0.
        if (kind == kClassKind) {
            String("a class name");
        } else if (kind == kUserClassKind) {
            String("a class name");
            I32("a library id");
        }
        return 0;
    }

    // Reads the record after its type byte, with whatever is nested in it, and returns the
    // object's id. depth is 0 for a top-level record and grows by one for each level written in
    // place.
    int32_t ObjectRecord(uint8_t type, size_t at, int depth) {
        if (depth > kMaxDepth) {
            Fail("objects nested more than " + std::to_string(kMaxDepth) + " deep", at);
        }
        switch (type) {
        case kClassWithId: {
            const int32_t id = I32("a class record");
            const size_t meta_at = pos_;
            const int32_t meta = I32("a class record");
            // Unlike a reference, a layout has to come earlier in the file: without its member
            // count and kinds the parser could not tell where this record ends.
            const uint32_t* cls = class_by_id_.Find(meta);
            if (!cls) {
                Fail("class record reuses the layout of object " + std::to_string(meta) +
                         ", which no earlier record defines",
                     meta_at);
            }
            return Instance(id, *cls, at, depth);
        }
        case kSystemClassWithMembers:
        case kClassWithMembers:
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembersAndTypes: {
            const bool typed =
                type == kSystemClassWithMembersAndTypes || type == kClassWithMembersAndTypes;
            const bool user = type == kClassWithMembers || type == kClassWithMembersAndTypes;
            const int32_t id = I32("a class record");
            ClassInfo cls;
            cls.name = String("a class name");
            // A member takes at least the length byte of its name, and in a typed record one kind
            // byte as well.
            cls.member_count = Count("member count", typed ? 2 : 1);
            cls.first_member = static_cast<uint32_t>(members_.size());
            for (uint32_t i = 0; i < cls.member_count; ++i) {
                // An untyped record says nothing about its members' kinds, so they count as
                // objects and their values are read as full records.
                members_.push_back({String("a member name"), kObjectKind, 0});
            }
            if (typed) {
                const size_t kinds_at = pos_;
                for (uint32_t i = 0; i < cls.member_count; ++i) {
                    members_[cls.first_member + i].kind = U8("member types");
                }
                // A second loop, as the file lists the kind bytes of all members first and their
                // extra information after that, in the same order.
                for (uint32_t i = 0; i < cls.member_count; ++i) {
                    Member& m = members_[cls.first_member + i];
                    m.prim = TypeInfo(m.kind, kinds_at + i);
                }
            }
            RefuseRepeatedMembers(cls, at);
            if (user) {
                const size_t lib_at = pos_;
                const int32_t lib = I32("a class record");
                if (!libraries_.Find(lib)) {
                    Fail("class " + Quote(cls.name) + " names library " + std::to_string(lib) +
                             ", which no earlier record defines",
                         lib_at);
                }
            }
            // The layout is entered before the member values are read, because an object nested in
            // them may already reuse it.
            const auto cls_index = static_cast<uint32_t>(classes_.size());
            classes_.push_back(cls);
            // Its id is also the object's, which Register refuses to see twice.
            class_by_id_.Insert(id, cls_index);
            return Instance(id, cls_index, at, depth);
        }
        case kObjectString: {
            const int32_t id = I32("a string record");
            const std::string_view raw = String("a string");
            Object o{Object::String, static_cast<uint32_t>(at), 0, 0, 0, raw};
            // Pure ASCII text stays a view of the file. Other text is repaired once into a string
            // on the heap, whose address holds when sanitized_ grows: a short string may keep its
            // characters inside itself, so a plain vector of strings could leave text dangling.
            for (unsigned char c : raw) {
                if (c >= 0x80) {
                    o.text =
                        *sanitized_.emplace_back(std::make_unique<std::string>(SanitizeUtf8(raw)));
                    break;
                }
            }
            Register(o, id);
            return id;
        }
        case kBinaryArray: {
            const int32_t id = I32("an array record");
            const size_t shape_at = pos_;
            const uint8_t shape = U8("an array record");
            const int32_t rank = I32("an array record");
            // One dimension, zero-based or offset: the only arrays in this graph.
            if ((shape != 0 && shape != 3) || rank != 1) {
                Fail("unsupported array shape " + std::to_string(shape) + " of rank " +
                         std::to_string(rank),
                     shape_at);
            }
            const uint32_t length = Count("array length", 0);
            if (shape == 3) {
                I32("an array bound");
            }
            const size_t kind_at = pos_;
            const uint8_t kind = U8("an array record");
            const uint8_t prim = TypeInfo(kind, kind_at);
            // A kPrimitiveArrayKind also comes with a type code, but its elements are records, so
            // only kPrimitive may pass prim on.
            return Array(id, length, kind == kPrimitive ? prim : 0, at, depth);
        }
        case kArraySinglePrimitive: {
            const int32_t id = I32("an array record");
            const uint32_t length = Count("array length", 1);
            const size_t prim_at = pos_;
            const uint8_t prim = U8("an array record");
            if (!ValidPrimitive(prim)) {
                Fail("unknown primitive type " + std::to_string(prim), prim_at);
            }
            return Array(id, length, prim, at, depth);
        }
        case kArraySingleObject:
        case kArraySingleString: {
            const int32_t id = I32("an array record");
            const uint32_t length = Count("array length", 0);
            return Array(id, length, 0, at, depth);
        }
        default:
            Fail("unexpected record type " + std::to_string(type), at);
        }
    }

    // Which value would the game mean by a member declared twice? Checked
    // once per class record, by sorting when the record is long.
    void RefuseRepeatedMembers(const ClassInfo& cls, size_t at) {
        const Member* m = members_.data() + cls.first_member;
        auto refuse = [&](std::string_view name) {
            Fail("class " + Quote(cls.name) + " declares member " + Quote(name) + " twice", at);
        };
        // Up to 32 members the pairwise test costs at most 496 comparisons and needs no
        // allocation; past that, sorting brings equal names side by side.
        if (cls.member_count <= 32) {
            for (uint32_t i = 1; i < cls.member_count; ++i) {
                for (uint32_t j = 0; j < i; ++j) {
                    if (m[i].name == m[j].name) {
                        refuse(m[i].name);
                    }
                }
            }
            return;
        }
        std::vector<std::string_view> names;
        names.reserve(cls.member_count);
        for (uint32_t i = 0; i < cls.member_count; ++i) {
            names.push_back(m[i].name);
        }
        std::sort(names.begin(), names.end());
        const auto dup = std::adjacent_find(names.begin(), names.end());
        if (dup != names.end()) {
            refuse(*dup);
        }
    }

    int32_t Instance(int32_t id, uint32_t cls_index, size_t at, int depth) {
        // A copy, not a reference: class records nested in the members add to classes_ and may
        // move it.
        const ClassInfo cls = classes_[cls_index];
        const auto first = static_cast<uint32_t>(values_.size());
        // The object's whole range is set aside before nested objects append theirs, which keeps
        // it in one piece: with 10 values in the table, an object of three members gets 10 to 12,
        // and whatever is nested in it goes from 13 on.
        values_.resize(values_.size() + cls.member_count);
        Register({Object::Class, static_cast<uint32_t>(at), cls_index, first, cls.member_count, {}},
                 id);
        MemberValues(cls, first, depth);
        return id;
    }

    // `prim` is the element type of a primitive array, 0 for records. A run
    // of nulls is kept as one value with its count, so an array costs memory
    // by the records that make it, whatever length it claims.
    int32_t Array(int32_t id, uint32_t length, uint8_t prim, size_t at, int depth) {
        if (prim) {
            // A kBinaryArray has not measured its length against the file yet. A primitive takes
            // at least one byte, so this stops a false length before it claims 16 bytes per
            // element.
            if (length > Left()) {
                Fail("array length of " + std::to_string(length) + " is more than the file holds",
                     at);
            }
            const auto first = static_cast<uint32_t>(values_.size());
            values_.resize(values_.size() + length);
            for (uint32_t i = 0; i < length; ++i) {
                Value v;
                v.offset = static_cast<uint32_t>(pos_);
                v.kind = Value::Prim;
                v.prim = prim;
                v.bits = Primitive(prim);
                values_[first + i] = v;
            }
            Register({Object::Array, static_cast<uint32_t>(at), 0, first, length, {}}, id);
            return id;
        }
        // Elements gather on a stack shared by the arrays nested in them, then
        // move as one block into the values.
        const size_t base = pending_.size();
        for (uint32_t i = 0; i < length;) {
            const size_t el_at = pos_;
            uint32_t run = 0;
            Value v = ValueRecord(depth, &run);
            if (v.kind == Value::Null) {
                // A plain null leaves run at 0 and counts as one, as does a run record that says
                // 0, so i moves on every turn.
                const uint32_t nulls = std::max<uint32_t>(run, 1);
                // length - i is what is still open: in an array of 5 with 3 filled, a run may
                // cover at most 2.
                if (nulls > length - i) {
                    Fail("a run of nulls past the end of its array", el_at);
                }
                v.bits = nulls;
                i += nulls;
            } else {
                ++i;
            }
            pending_.push_back(v);
        }
        // Nested arrays cut the stack back to their own base before they return, so what stands
        // from base on belongs to this array. count is the number of stored values, not the
        // length: 1000 nulls in one run count as 1.
        const auto first = static_cast<uint32_t>(values_.size());
        const auto count = static_cast<uint32_t>(pending_.size() - base);
        values_.insert(values_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(base),
                       pending_.end());
        pending_.resize(base);
        Register({Object::Array, static_cast<uint32_t>(at), 0, first, count, {}}, id);
        return id;
    }

    const uint8_t* d_;
    size_t n_;
    size_t pos_ = 0;
    int32_t root_ = 0;
    std::vector<Member> members_;
    std::vector<ClassInfo> classes_;
    std::vector<Value> values_;
    std::vector<Value> pending_; // elements of the arrays being read
    std::vector<Object> objects_;
    std::vector<std::unique_ptr<std::string>> sanitized_; // repaired texts, at fixed places
    // index_ leads from an object id to its position in objects_, class_by_id_ from the id of the
    // object that spelled out a layout to a position in classes_. libraries_ serves as a plain set
    // whose values go unused.
    IdTable index_;
    IdTable class_by_id_;
    IdTable libraries_;
};

// False when s is the shorter one, since substr stops at its end. Generic class names carry their
// type arguments after the prefix, which is why Binder matches only the start.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Where in the graph a value sits, spelled out only when something fails
// there (a read that succeeds never builds these texts).
struct Where {
    enum Kind : uint8_t { Member, Entry, Key, Val };
    Kind kind;
    std::string_view name;  // Member: the member's name
    std::string_view owner; // Member without parent: the record's class
    uint32_t index = 0;     // Entry: position in the pairs
    const Where* parent = nullptr;

    // Follows the parents outwards, which gives texts such as "the value of entry 2 of
    // levels_score of PlayerData". Entry, Key and Val need a parent; a Member without one falls
    // back to owner.
    std::string Text() const {
        switch (kind) {
        case Member:
            return std::string(name) + " of " + (parent ? parent->Text() : std::string(owner));
        case Entry:
            return "entry " + std::to_string(index) + " of " + parent->Text();
        case Key:
            return "the key of " + parent->Text();
        case Val:
            return "the value of " + parent->Text();
        }
        return {};
    }
};

Where MemberOf(std::string_view name, std::string_view owner) {
    return {Where::Member, name, owner, 0, nullptr};
}
// Keeps the address of parent, so the result may be used only while parent lives, as the locals
// passed down the call chain here do.
Where MemberOf(std::string_view name, const Where& parent) {
    return {Where::Member, name, {}, 0, &parent};
}

// Second pass: from the root, the game's own records only, each member held
// to the type the game gives it.
class Binder {
public:
    // What binding may hold, in bytes of the records it makes: shared
    // objects are bound once per reference, so a small file could otherwise
    // ask for a store far beyond its size.
    Binder(const Parser& p, size_t file_size) : p_(p), budget_(16 * file_size + 65536) {}

    // Checks the root and binds its two members. Both are reset first, because a new SaveData
    // starts with empty ones and a member the file lacks has to read as absent. Members with other
    // names are ignored.
    SaveData Root() {
        const Object* root = p_.Find(p_.root());
        if (!root) {
            // The root id sits right behind the header's type byte, hence position 1.
            Fail("the root object " + std::to_string(p_.root()) + " is not in the file", 1);
        }
        if (root->kind != Object::Class || ClassName(*root) != "SaveData") {
            Fail("the root object is not a SaveData record", root->offset);
        }
        SaveData data;
        data.saved_games.reset();
        data.last_save.reset();
        ForMembers(*root, [&](std::string_view name, const Value& v) {
            const Where at = MemberOf(name, "SaveData");
            if (name == "saved_games") {
                data.saved_games = Map<std::string, std::shared_ptr<PlayerData>>(
                    v, at, &Binder::StringKey, &Binder::Profile);
            } else if (name == "last_save") {
                data.last_save = OptString(v, at);
            }
        });
        return data;
    }

private:
    void Spend(size_t amount, size_t at) {
        // Compared before the subtraction, so the unsigned budget cannot wrap. A file of 1000
        // bytes may spend 16 * 1000 + 65536 = 81536.
        if (amount > budget_) {
            Fail("its objects expand far beyond the file's size", at);
        }
        budget_ -= amount;
    }

    const Object& Deref(const Value& v, const Where& at) {
        const Object* o = p_.Find(v.id());
        if (!o) {
            Fail(at.Text() + " refers to object " + std::to_string(v.id()) +
                     ", which the file never defines",
                 v.offset);
        }
        return *o;
    }

    std::string_view ClassName(const Object& o) const { return p_.classes()[o.cls].name; }

    // Calls `fn(name, value)` for each member (the parser has refused any
    // class record that declares a member twice).
    template <typename Fn> void ForMembers(const Object& o, Fn&& fn) {
        const ClassInfo& info = p_.classes()[o.cls];
        const Member* members = p_.members().data() + info.first_member;
        for (uint32_t i = 0; i < info.member_count; ++i) {
            fn(members[i].name, p_.values()[o.first + i]);
        }
    }

    uint64_t Prim(const Value& v, uint8_t prim, const char* type, const Where& at) {
        // The type has to match exactly: an Int16 where an Int32 is wanted is refused, not
        // widened. A value stored inline and one boxed as a record look the same here.
        if (v.kind != Value::Prim || v.prim != prim) {
            Fail(at.Text() + " is not " + type, v.offset);
        }
        return v.bits;
    }
    int32_t Int(const Value& v, const Where& at) {
        return static_cast<int32_t>(static_cast<uint32_t>(Prim(v, kInt32, "an Int32", at)));
    }
    bool Bool(const Value& v, const Where& at) { return Prim(v, kBoolean, "a Boolean", at) != 0; }
    engine::DateTime Date(const Value& v, const Where& at) {
        const uint64_t raw = Prim(v, kDateTime, "a date-time", at);
        const auto kind = static_cast<uint8_t>(raw >> 62);
        // Kind 3 is a local time in the repeated hour of a clock change.
        return {static_cast<int64_t>(raw & 0x3FFFFFFFFFFFFFFFull),
                kind == 3 ? engine::DateTime::Local : static_cast<engine::DateTime::Kind>(kind)};
    }

    std::optional<std::string> OptString(const Value& v, const Where& at) {
        if (v.kind == Value::Null) {
            return std::nullopt;
        }
        if (v.kind != Value::Object) {
            Fail(at.Text() + " is not a string", v.offset);
        }
        const Object& o = Deref(v, at);
        if (o.kind != Object::String) {
            Fail(at.Text() + " is not a string", v.offset);
        }
        // Charged for each reference, since each one makes its own copy of the text.
        Spend(o.text.size() + 32, v.offset);
        return std::string(o.text);
    }

    // A map key cannot be absent, so a null that OptString lets through fails here.
    std::string StringKey(const Value& v, const Where& at) {
        auto s = OptString(v, at);
        if (!s) {
            Fail(at.Text() + " is null", v.offset);
        }
        return std::move(*s);
    }

    AbilityType AbilityKey(const Value& v, const Where& at) {
        if (v.kind != Value::Object) {
            Fail(at.Text() + " is not an AbilityType", v.offset);
        }
        const Object& o = Deref(v, at);
        if (o.kind != Object::Class || ClassName(o) != "AbilityType") {
            Fail(at.Text() + " is not an AbilityType", o.offset);
        }
        // An enum value is stored as an object with its number in the member value__, and that
        // number is converted as it stands.
        std::optional<int32_t> value;
        ForMembers(o, [&](std::string_view name, const Value& m) {
            if (name == "value__") {
                value = Int(m, MemberOf(name, at));
            }
        });
        if (!value) {
            Fail(at.Text() + " has no value__", o.offset);
        }
        return static_cast<AbilityType>(*value);
    }

    std::shared_ptr<PlayerData> Profile(const Value& v, const Where& at) {
        if (v.kind == Value::Null) {
            return nullptr;
        }
        if (v.kind != Value::Object) {
            Fail(at.Text() + " is not a PlayerData record", v.offset);
        }
        const Object& o = Deref(v, at);
        if (o.kind != Object::Class || ClassName(o) != "PlayerData") {
            Fail(at.Text() + " is not a PlayerData record", o.offset);
        }
        const uint32_t idx = p_.IndexOf(&o);
        // Sized once for all objects, on the first profile, so that a position from IndexOf can
        // serve as the index.
        if (profiles_.empty()) {
            profiles_.resize(p_.objects().size());
        }
        if (profiles_[idx]) {
            return profiles_[idx]; // one profile under several names stays one profile
        }
        // Paid after the lookup above, so a shared profile is charged once.
        Spend(sizeof(PlayerData) + kBlockOverhead, o.offset);
        // Starts from zero values, which members missing from the file keep; their absence is no
        // error, and neither is a name not listed below.
        auto p = std::make_shared<PlayerData>(PlayerData::Blank{});
        profiles_[idx] = p;
        ForMembers(o, [&](std::string_view name, const Value& m) {
            const Where field = MemberOf(name, "PlayerData");
            if (name == "version") {
                p->version = OptString(m, field);
            } else if (name == "last_save") {
                p->last_save = Date(m, field);
            } else if (name == "level") {
                p->level = Int(m, field);
            } else if (name == "player_level") {
                p->player_level = Int(m, field);
            } else if (name == "cash") {
                p->cash = Int(m, field);
            } else if (name == "star") {
                p->star = Int(m, field);
            } else if (name == "reached_map") {
                p->reached_map = Bool(m, field);
            } else if (name == "reached_mansion") {
                p->reached_mansion = Bool(m, field);
            } else if (name == "audio_on") {
                p->audio_on = Bool(m, field);
            } else if (name == "vibration_on") {
                p->vibration_on = Bool(m, field);
            } else if (name == "last_reward") {
                p->last_reward = Date(m, field);
            } else if (name == "levels_score") {
                p->levels_score =
                    Map<std::string, int32_t>(m, field, &Binder::StringKey, &Binder::Int);
            } else if (name == "locations_progress") {
                p->locations_progress =
                    Map<std::string, int32_t>(m, field, &Binder::StringKey, &Binder::Int);
            } else if (name == "abilities") {
                p->abilities =
                    Map<AbilityType, int32_t>(m, field, &Binder::AbilityKey, &Binder::Int);
            } else if (name == "shop_purchases") {
                p->shop_purchases =
                    Map<std::string, int32_t>(m, field, &Binder::StringKey, &Binder::Int);
            }
        });
        return p;
    }

    template <typename K, typename V>
    std::optional<DataMap<K, V>> Map(const Value& v, const Where& at,
                                     K (Binder::*key)(const Value&, const Where&),
                                     V (Binder::*value)(const Value&, const Where&)) {
        if (v.kind == Value::Null) {
            return std::nullopt;
        }
        if (v.kind != Value::Object) {
            Fail(at.Text() + " is not a dictionary", v.offset);
        }
        const Object& o = Deref(v, at);
        if (o.kind != Object::Class ||
            !StartsWith(ClassName(o), "System.Collections.Generic.Dictionary`2")) {
            Fail(at.Text() + " is not a dictionary", o.offset);
        }
        std::optional<int32_t> version, hash_size;
        const Value* pairs = nullptr;
        ForMembers(o, [&](std::string_view name, const Value& m) {
            if (name == "Version") {
                version = Int(m, MemberOf(name, at));
            } else if (name == "HashSize") {
                hash_size = Int(m, MemberOf(name, at));
            } else if (name == "KeyValuePairs") {
                pairs = &m;
            }
        });
        if (!version || !hash_size) {
            Fail(at.Text() + " lacks its " + (version ? "HashSize" : "Version"), o.offset);
        }
        if (*hash_size < 0 || *hash_size > kMaxHashSize) {
            Fail("HashSize " + std::to_string(*hash_size) + " of " + at.Text(), o.offset);
        }
        DataMap<K, V> map;
        map.PrepareBuckets(*hash_size);
        if (*hash_size > 0 && pairs && pairs->kind == Value::Object) {
            if (const Object* arr = p_.Find(pairs->id()); arr && arr->kind == Object::Array) {
                // The same array may back many maps: each reservation is paid.
                Spend(arr->count * sizeof(typename DataMap<K, V>::Slot), arr->offset);
                map.Reserve(arr->count);
            }
        }
        // A dictionary that never held an entry has no table: whatever pairs
        // come with it are not part of it.
        if (*hash_size > 0 && pairs && pairs->kind != Value::Null) {
            const Where pairs_at = MemberOf("KeyValuePairs", at);
            if (pairs->kind != Value::Object) {
                Fail(pairs_at.Text() + " is not an array", pairs->offset);
            }
            const Object& arr = Deref(*pairs, pairs_at);
            if (arr.kind != Object::Array) {
                Fail(pairs_at.Text() + " is not an array", arr.offset);
            }
            uint32_t position = 0;
            for (uint32_t i = 0; i < arr.count; ++i) {
                const Value& e = p_.values()[arr.first + i];
                const Where entry{Where::Entry, {}, {}, position, &at};
                position += e.run();
                if (e.kind != Value::Object) {
                    Fail(entry.Text() + " is not a key and value pair", e.offset);
                }
                const Object& pair = Deref(e, entry);
                if (pair.kind != Object::Class) {
                    Fail(entry.Text() + " is not a key and value pair", pair.offset);
                }
                const PairLayout& layout = PairLayoutOf(pair.cls);
                if (!layout.is_pair) {
                    Fail(entry.Text() + " is not a key and value pair", pair.offset);
                }
                if (layout.key == kNoMember || layout.value == kNoMember) {
                    Fail(entry.Text() + " lacks its " + (layout.key != kNoMember ? "value" : "key"),
                         pair.offset);
                }
                const Value* k = &p_.values()[pair.first + layout.key];
                const Value* val = &p_.values()[pair.first + layout.value];
                Spend(kIndexEntry, pair.offset);
                K key_value = (this->*key)(*k, Where{Where::Key, {}, {}, 0, &entry});
                V value_value = (this->*value)(*val, Where{Where::Val, {}, {}, 0, &entry});
                if (!map.Add(std::move(key_value), std::move(value_value))) {
                    Fail(entry.Text() + " repeats a key", pair.offset);
                }
            }
        }
        map.RestoreVersion(*version);
        return map;
    }

    // Every pair of a map shares one class record, so what the class says
    // (is it a pair, where its key and value sit) is worked out once per
    // class, not once per entry.
    static constexpr uint32_t kNoMember = UINT32_MAX;
    struct PairLayout {
        uint32_t cls = kNoMember;
        bool is_pair = false;
        uint32_t key = kNoMember;
        uint32_t value = kNoMember;
    };
    const PairLayout& PairLayoutOf(uint32_t cls) {
        if (pair_layout_.cls == cls) {
            return pair_layout_;
        }
        const ClassInfo& info = p_.classes()[cls];
        PairLayout layout;
        layout.cls = cls;
        layout.is_pair = StartsWith(info.name, "System.Collections.Generic.KeyValuePair`2");
        const Member* members = p_.members().data() + info.first_member;
        for (uint32_t i = 0; i < info.member_count; ++i) {
            if (members[i].name == "key") {
                layout.key = i;
            } else if (members[i].name == "value") {
                layout.value = i;
            }
        }
        pair_layout_ = layout;
        return pair_layout_;
    }

    // A heap block's bookkeeping, and an entry of a map's lookup index (its
    // node, key and bucket), as the budget counts them.
    static constexpr size_t kBlockOverhead = 32;
    static constexpr size_t kIndexEntry = 96;

    const Parser& p_;
    size_t budget_;
    std::vector<std::shared_ptr<PlayerData>> profiles_; // by object position, once bound
    PairLayout pair_layout_;
};

} // namespace

// Runs the two passes and returns a SaveData whole or not at all. The parser lives until Root is
// done, and the strings in the result are copies, so the caller may drop bytes afterwards. error
// may be null and is written only on failure.
std::optional<SaveData> SaveFileReader::Read(std::span<const uint8_t> bytes, SaveFileError* error) {
    try {
        // Comes before the parse, whose tables grow with the file and hold 32-bit offsets.
        if (bytes.size() > kMaxFileSize) {
            Fail("the file is " + std::to_string(bytes.size()) +
                     " bytes, more than any save file holds",
                 0);
        }
        Parser parser(bytes);
        parser.Run();
        return Binder(parser, bytes.size()).Root();
    } catch (const Failure& f) {
        if (error) {
            *error = {f.what, f.offset};
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like an unreadable file; it has no position of its
        // own, so byte 0 is given.
        if (error) {
            *error = {"out of memory", 0};
        }
    }
    return std::nullopt;
}

} // namespace game
