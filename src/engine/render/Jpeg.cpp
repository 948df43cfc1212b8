#include "engine/render/Jpeg.h"

#include <csetjmp>
#include <cstdio>
// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

namespace engine::Jpeg {
namespace {

/// The library reports a failure by a call that must not return, so nothing with a destructor may live in
/// the stages that it may leave that way.
class Decoder {
public:
    Decoder() {
        mState.err = jpeg_std_error(&mErrors);
        mState.client_data = this;
        mErrors.error_exit = [](j_common_ptr state) {
            std::longjmp(static_cast<Decoder*>(state->client_data)->mOnFailure, 1);
        };
        mErrors.output_message = [](j_common_ptr) {};
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&mState); }

    bool Read(std::string_view bytes, int halvings, Bitmap& out) {
        if (!Start(bytes, halvings)) return false;
        out = Bitmap::Blank(static_cast<int>(mState.output_width), static_cast<int>(mState.output_height));
        return ReadRows(reinterpret_cast<JSAMPLE*>(out.pixels.data()));
    }

private:
    // Each stage that the library may leave by `longjmp` is a function of its own, with no object in it that
    // a jump could skip or clobber.
    bool Start(std::string_view bytes, int halvings) {
        if (setjmp(mOnFailure) != 0) return false;
        jpeg_create_decompress(&mState);
        jpeg_mem_src(&mState, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&mState, TRUE);
        if (std::max(mState.image_width, mState.image_height) > Bitmap::kMaxSide) return false;
        mState.out_color_space = JCS_EXT_RGBA;
        mState.scale_denom = 1U << halvings;
        jpeg_start_decompress(&mState);
        return true;
    }

    bool ReadRows(JSAMPLE* pixels) {
        if (setjmp(mOnFailure) != 0) return false;
        const size_t rowBytes = size_t{mState.output_width} * Bitmap::kBytesPerPixel;
        while (mState.output_scanline < mState.output_height) {
            JSAMPROW row = pixels + mState.output_scanline * rowBytes;
            jpeg_read_scanlines(&mState, &row, 1);
        }
        return true;
    }

    jpeg_decompress_struct mState{};
    jpeg_error_mgr mErrors{};
    std::jmp_buf mOnFailure{};
};

}  // namespace

bool HasSignature(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8");
}

std::optional<Bitmap> Decode(std::string_view bytes, int halvings) {
    Bitmap bitmap;
    return Decoder().Read(bytes, halvings, bitmap) ? std::optional(std::move(bitmap)) : std::nullopt;
}

}  // namespace engine::Jpeg
