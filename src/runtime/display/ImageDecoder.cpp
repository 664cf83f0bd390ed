#include "ImageDecoder.h"

#include <stdexcept>
#include <utility>

#include "PngCodec.h"
#include "runtime/core/ShownWord.h"

namespace rt {

namespace {

ImageDecoder::Function& installed() {
    // PNG from the start, so no caller has to remember to install it.
    static ImageDecoder::Function decoder = PngCodec::read;
    return decoder;
}

}  // namespace

ImageDecoder::Function ImageDecoder::install(Function decoder) { return std::exchange(installed(), std::move(decoder)); }

BitmapDataPtr ImageDecoder::decode(const std::string& path) {
    if (!installed()) throw std::runtime_error(shownPath(path) + ": no image decoder is installed");
    BitmapDataPtr data;
    try {
        data = installed()(path);
    } catch (const PngError& e) {
        throw std::runtime_error(e.what());  // it names the file already
    } catch (const std::exception& e) {
        throw std::runtime_error(shownPath(path) + ": " + e.what());
    }
    if (!data) throw std::runtime_error(shownPath(path) + ": the image could not be decoded");
    return data;
}

}  // namespace rt
