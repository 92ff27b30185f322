#include "statements/data/FlujosEfectivoNormal.h"

#include "statements/data/AjustesMiembro.h"
#include "statements/data/TablaMiembro.h"

// The boxes and totals (FlujosEfectivoNormal.txt, built in as one text).
extern const char* const kTextoFlujosEfectivoNormal;

namespace {

const TTablaMiembro& Tabla() {
  static const TTablaMiembro t = LeerTablaMiembro(kTextoFlujosEfectivoNormal);
  return t;
}

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 192;
  m.Documento = 30;
  m.TextoProgreso = QStringLiteral("Calculando estado de flujos de efectivo normal");
  m.Familia = TFamiliaCasillas::SeisDigitos;
  m.Regla = TReglaDocumento::NoNulas;
  m.Lineas = Tabla().Lineas;
  m.Totales = Tabla().Totales;
  AjustesPaqueteNormal(m, TPaqueteNormal::Normal2010, TEstadoNormal::Flujos,
                       {"\\ZIDUDU\\CUENTAS\\2010\\Normal\\", "CUENTAS2010NORMAL", "Efectivo", "IEFECTIVO_NORMAL", 3, false,
                        "Estado de flujos de efectivo normal. Periodo Contable ", "Estado de flujos de efectivo normal "});
  m.EtiquetasTolerantes = true;
  return m;
}

TDisposicionPaginas ConstruirDisposicion() {
  TDisposicionPaginas d;
  d.ArribaAnos = 50;
  d.ArribaNotas = 40;
  d.TituloNotas = QStringLiteral("NOTAS DE\nLA MEMORIA");
  const QString focos[] = {QStringLiteral("C061100AC"), QStringLiteral("C062101AC"), QStringLiteral("C063101AC")};
  for (int p = 1; p <= 3; ++p) {
    TPaginaPantalla pg;
    pg.Alto = 1040;
    pg.Imagen = QStringLiteral("PEFECTIVO_NORMAL%1").arg(p);
    pg.Foco = focos[p - 1];
    int fila = 0;
    for (const TLineaMiembro& l : Tabla().Lineas) {
      if (l.Pagina != p) continue;
      // A free row before 064000.
      if (l.Nombre == QLatin1String("C064000")) ++fila;
      pg.Filas << TFilaPantalla{l.Nombre, 78 + (227 * fila + 5) / 10};
      ++fila;
    }
    d.Paginas << pg;
  }
  d.Salidas = {{QStringLiteral("C061405AN"), TCondicionSalida::NotasOcultas, 2, QStringLiteral("C062101AC")},
               {QStringLiteral("C061500NO"), TCondicionSalida::Siempre, 2, QStringLiteral("C062101AC")},
               {QStringLiteral("C062208AN"), TCondicionSalida::NotasOcultas, 3, QStringLiteral("C063101AC")},
               {QStringLiteral("C062300NO"), TCondicionSalida::Siempre, 3, QStringLiteral("C063101AC")}};
  return d;
}

}  // namespace

const TMiembroEstado& MiembroFlujosEfectivoNormal() {
  static const TMiembroEstado m = Construir();
  return m;
}

const TDisposicionPaginas& DisposicionFlujosEfectivoNormal() {
  static const TDisposicionPaginas d = ConstruirDisposicion();
  return d;
}
