#pragma once

#include <functional>
#include <string>

#include "engine/core/Describe.h"

namespace nuvo {

/// How a request to the game server ended. The server may also send a number that has no name here.
enum class RequestResult {
  NoInternet = 0,
  OkWithErrorInside = 1,  ///< The answer holds a ServerErrorData.
  CantReachServer = 2,
  ClientUpdateRequired = 17,
  Continue = 100,
  Ok = 200,
  MovedPermanently = 301,
  BadRequest = 400,  ///< Also for a request that could not be sent.
  UnAuthorized = 401,
  NotFound = 404,
  InternalServerError = 500
};
NUVO_ENUM(RequestResult, NoInternet, OkWithErrorInside, CantReachServer, ClientUpdateRequired, Continue, Ok,
          MovedPermanently, BadRequest, UnAuthorized, NotFound, InternalServerError);

/// Gets the answer's body, or the words of a transport error.
using RequestCallback = std::function<void(RequestResult result, const std::string& response)>;

}  // namespace nuvo
