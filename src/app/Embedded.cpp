/*
 * Decodes pictures that the assembler places in the program's read-only data between a _begin and
 * an _end label; without TARVOLIN_EMBED_DIR the decoder is given an empty byte list instead.
 */
#include "app/Embedded.h"

#include <cstdint>
#include <vector>

#ifdef TARVOLIN_EMBED_DIR
// The baked pictures are linked into the program as they are.
#define TARVOLIN_INCBIN(name, file)                                     \
    asm(".section .rodata\n.global " #name "_begin\n.balign 16\n" #name \
        "_begin:\n"                                                     \
        ".incbin \"" TARVOLIN_EMBED_DIR "/" file "\"\n.global " #name "_end\n" #name "_end:\n.previous\n");
// The name given here becomes the label prefix, so it must match the declarations below; extern
// "C" keeps those free of C++ name mangling.
TARVOLIN_INCBIN(embeddedMakerLogo, "maker-logo.jpg")
TARVOLIN_INCBIN(embeddedSplash, "splash.jpg")
TARVOLIN_INCBIN(embeddedResuming, "resuming.png")
extern "C" const unsigned char embeddedMakerLogo_begin[], embeddedMakerLogo_end[];
extern "C" const unsigned char embeddedSplash_begin[], embeddedSplash_end[];
extern "C" const unsigned char embeddedResuming_begin[], embeddedResuming_end[];
// The labels mark addresses, so the distance between them is the length; each use copies the
// bytes.
#define TARVOLIN_BYTES(name) std::vector<std::uint8_t>(name##_begin, name##_end)
#else
#define TARVOLIN_BYTES(name) std::vector<std::uint8_t>()
#endif

std::optional<Bitmap> Embedded::MAKER_LOGO() { return Bitmap::decode(TARVOLIN_BYTES(embeddedMakerLogo)); }

std::optional<Bitmap> Embedded::SPLASH() { return Bitmap::decode(TARVOLIN_BYTES(embeddedSplash)); }

std::optional<Bitmap> Embedded::RESUMING() { return Bitmap::decode(TARVOLIN_BYTES(embeddedResuming)); }
