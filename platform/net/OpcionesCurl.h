#pragma once
// What every libcurl transfer of the program sets: finite limits and
// checked certificates, and the reading of an upload from a device.

#include <cstddef>

// Connection and reply within Espera seconds, a transfer that moves no
// byte for that long cut off, the peer's certificate and name checked.
void LimitesYCertificadosCurl(void* Curl, int Espera);

// A CURLOPT_READFUNCTION reading from the QIODevice given as its data.
std::size_t LeerDispositivoCurl(char* Datos, std::size_t Tamano, std::size_t Cuantos, void* Origen);
