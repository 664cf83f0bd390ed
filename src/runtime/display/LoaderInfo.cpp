/*
 * Turns the Loader's raw back-pointer into a shared_ptr, null when no loader remains.
 */
#include "LoaderInfo.h"

#include "Loader.h"

namespace rt {

std::shared_ptr<Loader> LoaderInfo::loader() const {
    if (!loader_) return nullptr;
    return std::static_pointer_cast<Loader>(loader_->weak_from_this().lock());
}

}  // namespace rt
