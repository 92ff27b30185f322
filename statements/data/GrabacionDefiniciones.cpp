#include "statements/data/GrabacionDefiniciones.h"

#include "accounting/Asientos.h"
#include "common/Errores.h"
#include "data/BorrarRegistros.h"
#include "data/TransaccionAsiento.h"
#include "statements/data/DefinicionesLibro.h"

TCadenaFiltro CondicionTiposDefinicion() {
  const QString tip = QStringLiteral("TIP");
  return TCadenaFiltro{(MayorIgual(tip, 13) && MenorIgual(tip, 34)) || Igual(tip, 50) || Igual(tip, 60) ||
                       Igual(tip, 70)};
}

bool GrabarDefinicionesLibro(const QList<TLineaGrabada>& Lineas, QString& TextoError) {
  TextoError.clear();
  try {
    TransaccionAsiento transaccion(TFicheroTransaccion{9});
    BorrarRegistros(9, CondicionTiposDefinicion());
    for (const TLineaGrabada& l : Lineas) {
      if (l.Cuentas.isEmpty()) continue;
      TValoresAsiento()
          .Texto("CTAS", l.Cuentas)
          .Texto("CONTRA", QString())
          .GrabarConClave(9, {QString::number(l.Tipo), QString::number(l.Numero)}, true);
    }
    transaccion.Confirmar();
  } catch (const ErrorPrograma& e) {
    TextoError = e.Mensaje();
    return false;
  }
  return true;
}

void GrabarClavesAnexos(const QList<TLineaGrabada>& Lineas) {
  for (int tipo : {60, 70}) {
    QList<std::pair<int, QString>> anexo;
    for (const TLineaGrabada& l : Lineas)
      if (l.Tipo == tipo && !l.Cuentas.isEmpty()) anexo.append({l.Numero, l.Cuentas});
    GrabarClaveAnexo(tipo, anexo);
  }
}
