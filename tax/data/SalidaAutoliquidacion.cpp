#include "tax/data/SalidaAutoliquidacion.h"

#include "common/FicheroAgencia.h"
#include "tax/data/ModuloAgencia.h"

bool EnviarAutoliquidacion(const TSalidaAutoliquidacion& Salida, const TFicheroModelo& Fichero,
                           TResultadoAutoliquidacion Resultado) {
  Resultado.Listado = false;
  if (!Fichero.Rechazos.isEmpty()) {
    for (const QString& t : Fichero.Rechazos) AnadirErrorModelo(Resultado.NumeroErrores, Resultado.Errores, t);
    return false;
  }
  if (Salida.TipodeProceso == tpListado && Salida.PorModuloImpresion) {
    // The module reads one record line; it makes its own checks.
    ListadoModuloImpresion(Fichero.Lineas.join(QString()), Salida.Modelo, Salida.Ejercicio, Salida.AnoCarpeta,
                           Salida.HojaAdicional, Resultado.NumeroErrores, Resultado.Errores, Resultado.Listado);
    return true;
  }
  const bool conFichero =
      Salida.SiempreFichero || Salida.TipodeProceso == tpListado || Salida.TipodeProceso == tpInternet;
  if (conFichero) {
    if (!EsNombreFicheroPlano(Salida.NombreFichero)) {
      AnadirErrorModelo(Resultado.NumeroErrores, Resultado.Errores,
                        QStringLiteral("El nombre del fichero \"%1\" no es válido").arg(Salida.NombreFichero));
      return false;
    }
    if (!EscribirFicheroModelo(Fichero, Salida.RutaInternet, Salida.NombreFichero)) return false;
  }
  for (const QString& t : Fichero.Errores) AnadirErrorModelo(Resultado.NumeroErrores, Resultado.Errores, t);
  Resultado.Listado = Resultado.NumeroErrores == 0;
  return true;
}
