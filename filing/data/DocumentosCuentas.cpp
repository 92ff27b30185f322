#include "filing/data/DocumentosCuentas.h"

#include "app/DocumentosWord.h"

namespace {

bool Convertir(TEmisionCuentas& E, bool Memoria) {
  if (IniciarPasoCuentas(Memoria ? QStringLiteral("Generando documento de memoria")
                                 : QStringLiteral("Generando documento de certificación")))
    return true;
  // The document the screens write, found as the issue screen finds it.
  const QString origen = DocumentoPersonalizado(Memoria, E.Periodo, E.AnoInicio);
  const QString destino = FicheroParteCuentas(E, Memoria ? QStringLiteral("LIBROC61") : QStringLiteral("LIBROC99"));
  if (origen.isEmpty() || E.RutaPDF.isEmpty() || ConvertirWordPDF(origen, destino) != 0) E.ErrorPDF = Memoria ? 1 : 2;
  return false;
}

}  // namespace

bool ConvertirMemoriaWord(TEmisionCuentas& E) { return Convertir(E, true); }

bool ConvertirCertificacionWord(TEmisionCuentas& E) { return Convertir(E, false); }

QList<QPair<QString, TPasoCuentas>> PasosDocumentosCuentas() {
  return {{QStringLiteral("ConvertirMemoriaWord"), ConvertirMemoriaWord},
          {QStringLiteral("ConvertirCertificacionWord"), ConvertirCertificacionWord}};
}
