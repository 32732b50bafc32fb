/*
 * Records a request's outcome once: InProgress and anything after the first end are ignored.
 */
#include "engine/platform/WebRequest.h"

namespace Engine {

void WebRequest::Finish(Result result, long responseCode, std::string error) {
    if (isDone() || result == Result::InProgress) return;
    _result = result;
    _responseCode = responseCode;
    _error = std::move(error);
}

}  // namespace Engine
