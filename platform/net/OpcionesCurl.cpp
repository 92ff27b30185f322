#include "platform/net/OpcionesCurl.h"

#include <curl/curl.h>

#include <QIODevice>

void LimitesYCertificadosCurl(void* Curl, int Espera) {
  CURL* c = static_cast<CURL*>(Curl);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(Espera));
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(Espera));
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(Espera));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
}

std::size_t LeerDispositivoCurl(char* Datos, std::size_t Tamano, std::size_t Cuantos, void* Origen) {
  auto* o = static_cast<QIODevice*>(Origen);
  const qint64 n = o->read(Datos, static_cast<qint64>(Tamano * Cuantos));
  return n < 0 ? CURL_READFUNC_ABORT : static_cast<std::size_t>(n);
}
