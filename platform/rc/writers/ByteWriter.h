// Little-endian output for the platform's binary formats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

class ByteWriter {
public:
    void put8(uint8_t v) { m_bytes.push_back(v); }
    // The low byte goes first: 0x1234 is stored as 34 12.
    void put16(uint16_t v) {
        put8(static_cast<uint8_t>(v));
        put8(static_cast<uint8_t>(v >> 8));
    }
    void put32(uint32_t v) {
        put16(static_cast<uint16_t>(v));
        put16(static_cast<uint16_t>(v >> 16));
    }
    void putBytes(const std::vector<uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    // A zero-terminated string.
    void putString(const std::string& s) {
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        put8(0);
    }
    // Pads by the buffer's own length, so alignment counts from the start of this output: 5 bytes
    // grow to 8, and 8 stay 8.
    void alignTo4() {
        while (m_bytes.size() % 4)
            put8(0);
    }
    // Overwrites two bytes already written; at + 1 must be below size(), as the buffer does not
    // grow here.
    void patch16(size_t at, uint16_t v) {
        m_bytes[at] = static_cast<uint8_t>(v);
        m_bytes[at + 1] = static_cast<uint8_t>(v >> 8);
    }

    size_t size() const { return m_bytes.size(); }
    std::vector<uint8_t>& bytes() { return m_bytes; }
    // Moves the buffer out, so it comes after the last put or patch.
    std::vector<uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace rc
