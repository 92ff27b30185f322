#pragma once
// The mail provider presets of the workstation settings ("SERVIDORCORREO"
// 1 to 5): the provider's server (a setting of the installation), port 587,
// an authenticated account, a secure connection except for provider 5, and
// the sender address as the account user (for provider 3 the text before
// the at sign). Provider 6 and none leave the typed values.

class TAplicacion;
struct TValoresConfigurados;

void AplicarProveedorCorreo(TAplicacion& a, const TValoresConfigurados& Valores);
