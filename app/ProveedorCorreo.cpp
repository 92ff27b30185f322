#include "app/ProveedorCorreo.h"

#include "app/Aplicacion.h"
#include "app/ValoresConfigurados.h"

void AplicarProveedorCorreo(TAplicacion& a, const TValoresConfigurados& Valores) {
  const int tipo = a.TipoCorreoSMTP;
  if (tipo < 1 || tipo > 5) return;
  a.ServidorSMTP = Valores.ServidorSMTPProveedor[tipo];
  a.PuertoSMTP = 587;
  a.AutentificadaSMTP = true;
  a.SeguroSSLSMTP = tipo != 5;
  a.UsuarioSMTP = tipo == 3 ? a.OrigenSMTP.section(QLatin1Char('@'), 0, 0) : a.OrigenSMTP;
}
