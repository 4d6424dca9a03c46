/*
 * Computes a SHA-256 digest of bytes that are all in memory. Sha256 passes the whole 64-byte
 * blocks to Compress straight from the input, then builds the padded end in a small buffer and
 * passes that on too. Eight 32-bit words of state run through these calls in the order of the
 * blocks, and are written out as the digest at the end.
 */
#include "engine/content/Sha256.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint32_t RoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::size_t BlockSize = 64;

// `block` must have 64 readable bytes, but needs no alignment, as it is read byte by byte.
void Compress(std::array<std::uint32_t, 8>& state, const std::uint8_t* block) {
    std::uint32_t words[64];
    // Big-endian on any machine: the bytes 61 62 63 80 become 0x61626380.
    for (int i = 0; i < 16; ++i)
        words[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
                   std::uint32_t{block[4 * i + 2]} << 8 | block[4 * i + 3];
    // Each further word comes from four earlier ones. The sums are meant to wrap at 32 bits, as
    // unsigned ones do.
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t low = std::rotr(words[i - 15], 7) ^ std::rotr(words[i - 15], 18) ^ (words[i - 15] >> 3);
        const std::uint32_t high = std::rotr(words[i - 2], 17) ^ std::rotr(words[i - 2], 19) ^ (words[i - 2] >> 10);
        words[i] = words[i - 16] + low + words[i - 7] + high;
    }
    // These are copies, so `state` keeps its old values for the addition at the end.
    auto [a, b, c, d, e, f, g, h] = state;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t first =
            h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + choice + RoundConstants[i] + words[i];
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t second = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + majority;
        // The shift starts at h, since the other direction would overwrite values still to be
        // moved. For the same reason e takes d before d takes c.
        h = g;
        g = f;
        f = e;
        e = d + first;
        d = c;
        c = b;
        b = a;
        a = first + second;
    }
    const std::uint32_t mixed[8] = {a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i)
        state[i] += mixed[i];
}

} // namespace

Sha256Digest Sha256(std::span<const std::uint8_t> bytes) {
    std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    // For 150 bytes this is 128, which leaves a rest of 22.
    std::size_t whole = bytes.size() / BlockSize * BlockSize;
    for (std::size_t at = 0; at < whole; at += BlockSize)
        Compress(state, bytes.data() + at);

    // The rest, a one bit, zeros, and the length in bits, in one block or two.
    std::uint8_t tail[2 * BlockSize] = {};
    const std::size_t rest = bytes.size() - whole;
    // The data of an empty span may be null, which memcpy does not allow even for no bytes.
    if (rest > 0)
        std::memcpy(tail, bytes.data() + whole, rest);
    tail[rest] = 0x80;
    // The marker takes one byte and the length eight, so a rest of 55 still fits one block and 56
    // needs two.
    const std::size_t tailSize = rest + 9 <= BlockSize ? BlockSize : 2 * BlockSize;
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    // The lowest byte goes last: 3 bytes of input are 24 bits, so the block ends in 0x18 with
    // seven zeros before it.
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t at = 0; at < tailSize; at += BlockSize)
        Compress(state, tail + at);

    Sha256Digest digest;
    // The highest byte of each word comes first: digest byte 5 is state[1] shifted right by 16.
    for (int i = 0; i < 32; ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

} // namespace engine
