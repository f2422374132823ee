// The exported timestamp builder: calendar fields into a fresh result buffer.
#include "frame/adapter.h"

// The fields go to the codec unchecked. The caller owns the buffer; null only when the
// allocator fails.
extern "C" __attribute__((visibility("default"), used)) ISC_TIMESTAMP* gen_ib_date(const std::tm* fields) {
    return vexal::frame::Ret<vexal::Timestamp>::put(vexal::codec::encode(*fields));
}
