#include "statements/data/FlujosEfectivoNormal.h"

#include "statements/data/AjustesMiembro.h"

namespace {

struct TFila {
  int Codigo;
  bool Total;
  int Pagina;
};

QList<TFila> Filas() {
  QList<TFila> r;
  auto tramo = [&r](int Desde, int Hasta, int Pagina) {
    for (int c = Desde; c <= Hasta; ++c) r << TFila{c, false, Pagina};
  };
  auto total = [&r](int Codigo, int Pagina) { r << TFila{Codigo, true, Pagina}; };
  r << TFila{61100, false, 1};
  total(61200, 1);
  tramo(61201, 61211, 1);
  total(61300, 1);
  tramo(61301, 61306, 1);
  total(61400, 1);
  tramo(61401, 61405, 1);
  total(61500, 1);
  total(62100, 2);
  tramo(62101, 62108, 2);
  total(62200, 2);
  tramo(62201, 62208, 2);
  total(62300, 2);
  total(63100, 3);
  tramo(63101, 63105, 3);
  total(63200, 3);
  total(63201, 3);
  tramo(63202, 63206, 3);
  total(63207, 3);
  tramo(63208, 63212, 3);
  total(63300, 3);
  tramo(63301, 63302, 3);
  total(63400, 3);
  r << TFila{64000, false, 3};
  total(65000, 3);
  r << TFila{65100, false, 3} << TFila{65200, false, 3};
  return r;
}

QString Caja(int Codigo) { return QStringLiteral("C%1").arg(Codigo, 6, 10, QLatin1Char('0')); }

QStringList Tramo(int Desde, int Hasta) {
  QStringList r;
  for (int c = Desde; c <= Hasta; ++c) r << Caja(c);
  return r;
}

QStringList Cajas(std::initializer_list<int> Codigos) {
  QStringList r;
  for (int c : Codigos) r << Caja(c);
  return r;
}

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 192;
  m.Documento = 30;
  m.TextoProgreso = QStringLiteral("Calculando estado de flujos de efectivo normal");
  m.Familia = TFamiliaCasillas::SeisDigitos;
  m.Regla = TReglaDocumento::NoNulas;
  for (const TFila& f : Filas()) {
    TLineaMiembro l;
    l.Nombre = Caja(f.Codigo);
    l.Total = f.Total;
    l.Pagina = f.Pagina;
    m.Lineas << l;
  }
  m.Totales = {
      {Caja(61200), Tramo(61201, 61211)},
      {Caja(61300), Tramo(61301, 61306)},
      {Caja(61400), Tramo(61401, 61405)},
      {Caja(61500), Cajas({61100, 61200, 61300, 61400})},
      {Caja(62100), Tramo(62101, 62108)},
      {Caja(62200), Tramo(62201, 62208)},
      {Caja(62300), Cajas({62100, 62200})},
      {Caja(63100), Tramo(63101, 63105)},
      {Caja(63201), Tramo(63202, 63206)},
      {Caja(63207), Tramo(63208, 63212)},
      {Caja(63200), Cajas({63201, 63207})},
      {Caja(63300), Cajas({63301, 63302})},
      {Caja(63400), Cajas({63100, 63200, 63300})},
      {Caja(65000), Cajas({61500, 62300, 63400, 64000})},
  };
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
    for (const TFila& f : Filas()) {
      if (f.Pagina != p) continue;
      // A free row before 064000.
      if (f.Codigo == 64000) ++fila;
      pg.Filas << TFilaPantalla{Caja(f.Codigo), 78 + (227 * fila + 5) / 10};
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
