#include "statements/data/ListadoDetallado.h"

#include <QSet>
#include <algorithm>
#include <memory>
#include <optional>

#include "accounting/CondicionesContables.h"
#include "accounting/EmpresaAdjunta.h"
#include "app/Aplicacion.h"
#include "common/FuncionesFechas.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {

QString Relleno(const QString& Prefijo, int Digitos, QChar c) {
  return Prefijo + QString(std::max<qsizetype>(Digitos - Prefijo.size(), 0), c);
}

bool Vacia(const TColumnasListado& c) {
  return std::all_of(c.begin(), c.end(), [](double v) { return v == 0; });
}

// The 8000-numbered files of another company, or the current company's.
class TAccesoSlot {
 public:
  TAccesoSlot(TAplicacion& Aplicacion, const TSlotListado& Slot, const QList<int>& Ficheros) {
    if (Slot.BD.isEmpty()) return;
    adjunta_ = std::make_unique<TEmpresaAdjunta>(Aplicacion, Slot.BD, Ficheros);
  }
  bool Abierta() const { return !adjunta_ || adjunta_->Abierta(); }
  int Fichero(int n) const { return adjunta_ ? adjunta_->Fichero(n) : n; }

 private:
  std::unique_ptr<TEmpresaAdjunta> adjunta_;
};

}  // namespace

// ---- Step B ----

TDefinicionListado LlenarDefinicionListado(const QList<TFilaDefinicion>& Filas, int Lineas) {
  TDefinicionListado d(Lineas + 1);
  for (const TFilaDefinicion& f : Filas) {
    if (f.Numero < 1 || f.Numero > Lineas) continue;
    QList<TPrefijoListado> prefijos;
    for (const TElementoLista& e : ListaCuentas(f.Cuentas, TMarcasLista{.Saldo = false, .Nueve = false}))
      prefijos.append({e.Cuentas, e.Negativo});
    d[f.Numero] = prefijos;
  }
  return d;
}

// ---- Steps C and D ----

int LadoListado(int Numero) {
  if (Numero >= 1 && Numero <= 99) return 1;
  if (Numero >= 101 && Numero <= 199) return 2;
  return 0;
}

TDefinicionListado LlenarDefinicionListadoDoble(const QList<TFilaDefinicion>& Filas, int LineasLado) {
  TDefinicionListado d(200);
  for (const TFilaDefinicion& f : Filas) {
    const int lado = LadoListado(f.Numero);
    if (lado == 0 || f.Numero - (lado - 1) * 100 > LineasLado) continue;
    QList<TPrefijoListado> prefijos;
    for (const TElementoLista& e : ListaCuentas(f.Cuentas, TMarcasLista{.Saldo = true, .Nueve = false}))
      prefijos.append({e.Cuentas, e.Negativo, e.Saldo});
    d[f.Numero] = prefijos;
  }
  return d;
}

int AnoAtrasListado(int Fecha) {
  const int ano = Fecha / 10000 - 1, mes = Fecha / 100 % 100;
  int dia = Fecha % 100;
  if (mes == 2 && dia == 29) dia = DiasMes(2, ano);
  return ano * 10000 + mes * 100 + dia;
}

void FicherosPlanSlot(TSlotListado& s, int FechaInicio) {
  const bool plan2008 = FechaInicio >= 20080101;
  s.NFicSubCuentas = plan2008 ? 415 : 5;
  s.NFicGrupo = plan2008 ? 411 : 1;
  s.NFicSubgrupo = plan2008 ? 412 : 2;
  s.NFicCuentas = plan2008 ? 413 : 3;
  s.NFicCtaAuxiliar = plan2008 ? 449 : 39;
}

QList<TSlotListado> SlotsListado(const TPeriodoListado& Elegido, const QList<TPeriodoListado>& Anteriores) {
  QList<TSlotListado> r;
  TSlotListado s;
  s.Codigo = Elegido.Codigo;
  s.Fecini = s.FeciniAux = Elegido.Inicio;
  s.FecFin = s.FecFinAux = Elegido.Fin;
  s.Tratar = true;
  FicherosPlanSlot(s, Elegido.Inicio);
  r << s;
  QString anterior = Elegido.Anterior, bdAnterior = Elegido.BDAnterior;
  for (const TPeriodoListado& p : Anteriores) {
    if (r.size() >= 5) break;
    if (p.Inicio < 20080101) continue;
    TSlotListado k;
    k.Codigo = p.Codigo;
    k.Fecini = k.FeciniAux = AnoAtrasListado(r.last().Fecini);
    k.FecFin = k.FecFinAux = AnoAtrasListado(r.last().FecFin);
    k.BD = p.Codigo == anterior ? bdAnterior : QString();
    anterior = p.Anterior;
    bdAnterior = p.BDAnterior;
    k.Tratar = true;
    FicherosPlanSlot(k, k.Fecini);
    r << k;
  }
  return r;
}

int FechaAuxiliarSlot(int Fecha, int FechaSlot, bool Inicio) {
  const int ano = FechaSlot / 10000, mes = Fecha / 100 % 100;
  const int dia = std::min(Fecha % 100, DiasMes(mes, ano));
  const int f = ano * 10000 + mes * 100 + dia;
  return Inicio ? std::max(f, FechaSlot) : std::min(f, FechaSlot);
}

// ---- Step G ----

bool ConAnaliticaListado(const TSeleccionListado& s) { return !s.GrupoAnalitica.isEmpty() || s.SubgrupoAnalitica != 0; }

TCadenaFiltro CondicionListado(const TMiembroListado& Miembro, const TSeleccionListado& s, TLecturaListado Lectura,
                               bool ConAnalitica) {
  TCadenaFiltro f;
  // The two-sided check: accounts below RangoHasta padded with "0" and
  // above RangoDesde as written, entry kind TipoAsientoExcluido left out.
  const bool comprobacionDoble = Lectura == TLecturaListado::Comprobacion && Miembro.Lados == 2;
  if (comprobacionDoble)
    f << Menor(QStringLiteral("CTA"), Relleno(Miembro.RangoHasta, s.DigitosPlan, QLatin1Char('0')))
      << Mayor(QStringLiteral("CTA"), Miembro.RangoDesde);
  else if (Lectura == TLecturaListado::Comprobacion ||
           (Lectura == TLecturaListado::Importes && Miembro.RangoEnImportes && !ConAnalitica))
    f << MayorIgual(QStringLiteral("CTA"), Relleno(Miembro.RangoDesde, s.DigitosPlan, QLatin1Char('0')))
      << MenorIgual(QStringLiteral("CTA"), Relleno(Miembro.RangoHasta, s.DigitosPlan, QLatin1Char('9')));
  if (Lectura != TLecturaListado::Importes || Miembro.EjercicioEnImportes)
    f << Igual(QStringLiteral("EJE"), s.Periodo);
  f << MayorIgual(QStringLiteral("FEC"), s.Desde) << MenorIgual(QStringLiteral("FEC"), s.Hasta);
  if (const std::optional<TCondicion> d = CondicionDobleEstado(s.Doble)) f << *d;
  if (ConAnalitica) {
    if (!s.GrupoAnalitica.isEmpty()) {
      TCondicion grupo = Igual(QStringLiteral("GRU"), s.GrupoAnalitica);
      if (s.SubgrupoAnalitica != 0) grupo = grupo && Igual(QStringLiteral("SUB"), s.SubgrupoAnalitica);
      f << (grupo || TCondicion("TABREP<>''"_sql));
    }
    return f;
  }
  if (Lectura == TLecturaListado::Comprobacion && !comprobacionDoble) return f;
  const TCondicion nulo = EsNulo(QStringLiteral("ASITIP"));
  if (Lectura == TLecturaListado::Detalle && s.Desde != s.InicioPeriodo)
    f << ((Distinto(QStringLiteral("ASITIP"), 3) && Distinto(QStringLiteral("ASITIP"), Miembro.TipoAsientoExcluido)) ||
          nulo);
  else
    f << (Distinto(QStringLiteral("ASITIP"), Miembro.TipoAsientoExcluido) || nulo);
  return f;
}

// ---- Step A and H ----

bool CoincidePrefijoListado(const QString& Cuenta, const QString& Prefijo) { return Cuenta.startsWith(Prefijo); }

double AportacionListado(const TMovimientoListado& m, bool Negativo, const TRedondeoEstado& R) {
  return Negativo ? R(m.Debe - m.Haber) : R(m.Haber - m.Debe);
}

namespace {

// Each prefix's amount of each line: every movement through every prefix
// its account (normalised once per account) matches, Aportacion(movement,
// side of the line, prefix) added and rounded each time; the lines whose
// side Lado gives as 0 are not read.
template <typename FLado, typename FAportacion>
QVector<QVector<double>> SumasPrefijosListado(const TDefinicionListado& d, const QList<TMovimientoListado>& Movimientos,
                                              int DigitosPlan, const TRedondeoEstado& R, FLado Lado,
                                              FAportacion Aportacion) {
  QVector<QVector<double>> c(d.size());
  for (int i = 1; i < d.size(); ++i) c[i].fill(0, d.at(i).size());
  QString ultima, normalizada;
  for (const TMovimientoListado& m : Movimientos) {
    if (m.Cuenta != ultima || normalizada.isEmpty()) {
      ultima = m.Cuenta;
      normalizada = CuentaNormalizada(m.Cuenta, DigitosPlan);
    }
    for (int i = 1; i < d.size(); ++i) {
      const int lado = Lado(i);
      if (lado == 0) continue;
      for (int j = 0; j < d.at(i).size(); ++j)
        if (CoincidePrefijoListado(normalizada, d.at(i).at(j).Cuenta))
          c[i][j] = R(c[i][j] + Aportacion(m, lado, d.at(i).at(j)));
    }
  }
  return c;
}

}  // namespace

TImportesListado ImportesListado(const TDefinicionListado& d, const QList<TMovimientoListado>& Movimientos,
                                 int DigitosPlan, const TRedondeoEstado& R) {
  const QVector<QVector<double>> c = SumasPrefijosListado(
      d, Movimientos, DigitosPlan, R, [](int) { return 1; },
      [&R](const TMovimientoListado& m, int, const TPrefijoListado& p) { return AportacionListado(m, p.Negativo, R); });
  TImportesListado r(d.size(), 0.0);
  for (int i = 1; i < d.size(); ++i)
    for (double v : c.at(i)) r[i] = R(r[i] + v);
  return r;
}

double AportacionLadoListado(const TMovimientoListado& m, int Lado, bool Negativo, const TRedondeoEstado& R) {
  const double v = Lado == 1 ? R(m.Debe - m.Haber) : R(m.Haber - m.Debe);
  return Negativo ? -v : v;
}

TImportesListado ImportesListadoDoble(const TDefinicionListado& d, const QList<TMovimientoListado>& Movimientos,
                                      int DigitosPlan, const TRedondeoEstado& R) {
  const QVector<QVector<double>> c = SumasPrefijosListado(
      d, Movimientos, DigitosPlan, R, LadoListado, [&R](const TMovimientoListado& m, int Lado, const TPrefijoListado& p) {
        return AportacionLadoListado(m, Lado, p.Negativo, R);
      });
  TImportesListado r(d.size(), 0.0);
  for (int i = 1; i < d.size(); ++i)
    for (int j = 0; j < c.at(i).size(); ++j) {
      const double v = c.at(i).at(j);
      // The "*" test is made on the prefix's whole amount.
      if (d.at(i).at(j).Saldo && !(v > 0)) continue;
      r[i] = R(r[i] + v);
    }
  return r;
}

void AplicarTotalesListado(const TMiembroListado& Miembro, TImportesListado& Importes, const TRedondeoEstado& R) {
  for (const TTotalListado& t : Miembro.Totales) {
    if (t.Numero < 0 || t.Numero >= Importes.size()) continue;
    double s = 0;
    for (int n : t.Componentes)
      if (n >= 0 && n < Importes.size()) s = R(s + Importes.at(n));
    Importes[t.Numero] = s;
  }
}

// ---- Step J ----

QString ClaveNivelListado(const QString& Cuenta, int Nivel, int DigitosAuxiliar) {
  switch (Nivel) {
    case 2: return Cuenta.left(1);
    case 3: return Cuenta.left(2);
    case 4: return Cuenta.left(3);
    case 5: return Cuenta.left(DigitosAuxiliar);
    default: return Cuenta;
  }
}

bool EnRangoPrefijoListado(const QString& Cuenta, const QString& Prefijo, int DigitosPlan) {
  if (Prefijo.size() >= DigitosPlan) return Cuenta == Prefijo;
  return Cuenta >= Relleno(Prefijo, DigitosPlan, QLatin1Char('0')) &&
         Cuenta <= Relleno(Prefijo, DigitosPlan, QLatin1Char('9'));
}

namespace {

// The detail of either variant: Doble signs by the line's side and keeps,
// per key, the "*" flag of the prefix it was first met under.
QMap<int, QList<TClaveListado>> Detallar(const TDefinicionListado& d, const QList<int>& Lineas,
                                         const QList<TMovimientoListado>& Movimientos, const TSeleccionListado& s,
                                         const TRedondeoEstado& R, bool Doble) {
  QMap<int, QList<TClaveListado>> r;
  if (s.Nivel <= 1) return r;
  // Per line and prefix, the keys in account order: the amount of the
  // non-zero contributions and whether one was met.
  struct TParcial {
    QString Clave;
    double Importe = 0;
    bool Saldo = false;
  };
  QMap<int, QVector<QList<TParcial>>> parciales;
  for (int n : Lineas)
    if (n > 0 && n < d.size()) parciales[n].resize(d.at(n).size());
  for (const TMovimientoListado& m : Movimientos) {
    QString clave;
    bool conClave = false;
    for (auto l = parciales.begin(); l != parciales.end(); ++l) {
      const QList<TPrefijoListado>& prefijos = d.at(l.key());
      for (int j = 0; j < prefijos.size(); ++j) {
        if (!EnRangoPrefijoListado(m.Cuenta, prefijos.at(j).Cuenta, s.DigitosPlan)) continue;
        const double v = Doble ? AportacionLadoListado(m, LadoListado(l.key()), prefijos.at(j).Negativo, R)
                               : AportacionListado(m, prefijos.at(j).Negativo, R);
        if (v == 0) continue;
        if (!conClave) {
          clave = ClaveNivelListado(m.Cuenta, s.Nivel, s.DigitosAuxiliar);
          conClave = true;
        }
        QList<TParcial>& p = (*l)[j];
        if (p.isEmpty() || p.last().Clave != clave) p.append({clave, 0, prefijos.at(j).Saldo});
        p.last().Importe = R(p.last().Importe + v);
      }
    }
  }
  for (auto l = parciales.cbegin(); l != parciales.cend(); ++l) {
    QList<TClaveListado>& claves = r[l.key()];
    QHash<QString, int> posicion;
    QList<bool> saldo;
    for (const QList<TParcial>& p : *l)
      for (const TParcial& k : p) {
        const auto i = posicion.constFind(k.Clave);
        if (i == posicion.constEnd()) {
          posicion.insert(k.Clave, claves.size());
          claves.append({k.Clave, k.Importe});
          saldo.append(k.Saldo);
        } else {
          claves[*i].Importe = R(claves[*i].Importe + k.Importe);
        }
      }
    if (Doble)
      for (int i = claves.size() - 1; i >= 0; --i)
        if (saldo.at(i) && claves.at(i).Importe < 0) claves.removeAt(i);
  }
  return r;
}

}  // namespace

QMap<int, QList<TClaveListado>> DetallarCuentasListado(const TDefinicionListado& d, const QList<int>& Lineas,
                                                       const QList<TMovimientoListado>& Movimientos,
                                                       const TSeleccionListado& s, const TRedondeoEstado& R) {
  return Detallar(d, Lineas, Movimientos, s, R, false);
}

QMap<int, QList<TClaveListado>> DetallarCuentasListadoDoble(const TDefinicionListado& d, const QList<int>& Lineas,
                                                            const QList<TMovimientoListado>& Movimientos,
                                                            const TSeleccionListado& s, const TRedondeoEstado& R) {
  return Detallar(d, Lineas, Movimientos, s, R, true);
}

// ---- Step I ----

QList<TFilaAnualListado> ConstruirListadoAnual(const TMiembroListado& Miembro, const TImportesListado& Importes,
                                               const QMap<int, QList<TClaveListado>>& Detalle, bool SinImportes,
                                               int Nivel, const TNombresListado& Nombres) {
  QList<TFilaAnualListado> r;
  for (const TLineaListado& l : Miembro.Impresas) {
    const double importe = l.Numero > 0 && l.Numero < Importes.size() ? Importes.at(l.Numero) : 0.0;
    if (!SinImportes && importe == 0) continue;
    for (const QString& a : l.Antes) r.append(TFilaAnualListado{a, 0});
    r.append(TFilaAnualListado{l.Texto, importe});
    if (!l.Total && Nivel > 1)
      for (const TClaveListado& k : Detalle.value(l.Numero))
        r.append(TFilaAnualListado{
            QStringLiteral("     ") + k.Clave + QLatin1Char(' ') + (Nombres ? Nombres(k.Clave) : QString()), k.Importe});
    r.append(TFilaAnualListado());
  }
  if (Miembro.SinUltimaFilaAnual && !r.isEmpty()) r.removeLast();
  return r;
}

// ---- Step L ----

QList<int> LineasConDetalleListado(const TMiembroListado& Miembro) {
  QList<int> r;
  for (const TLineaListado& l : Miembro.Impresas)
    if (!l.Total || l.DetalleEnTotal) r << l.Numero;
  return r;
}

QList<TFilaDobleListado> ConstruirListadoAnualDoble(const TMiembroListado& Miembro, const TImportesListado& Importes,
                                                    const QMap<int, QList<TClaveListado>>& Detalle,
                                                    bool SinImportes, int Nivel, const TNombresListado& Nombres) {
  std::array<QList<TFilaAnualListado>, 2> columna;
  for (const TLineaListado& l : Miembro.Impresas) {
    const int lado = LadoListado(l.Numero);
    if (lado == 0) continue;
    QList<TFilaAnualListado>& c = columna[lado - 1];
    const double importe = l.Numero < Importes.size() ? Importes.at(l.Numero) : 0.0;
    if (!SinImportes && importe == 0) continue;
    for (const QString& a : l.Antes) c.append(TFilaAnualListado{a, 0});
    c.append(TFilaAnualListado{l.Texto, importe});
    if ((!l.Total || l.DetalleEnTotal) && Nivel > 1)
      for (const TClaveListado& k : Detalle.value(l.Numero))
        c.append(TFilaAnualListado{QString(10, QLatin1Char(' ')) + k.Clave + QLatin1Char(' ') +
                                       (Nombres ? Nombres(k.Clave) : QString()),
                                   k.Importe});
    c.append(TFilaAnualListado());
  }
  QList<TFilaDobleListado> r;
  const qsizetype n = std::max(columna[0].size(), columna[1].size());
  for (qsizetype j = 0; j < n; ++j) {
    TFilaDobleListado f;
    if (j < columna[0].size()) {
      f.Con1 = true;
      f.Texto1 = columna[0].at(j).Texto;
      f.Importe1 = columna[0].at(j).Importe;
    }
    if (j < columna[1].size()) {
      f.Con2 = true;
      f.Texto2 = columna[1].at(j).Texto;
      f.Importe2 = columna[1].at(j).Importe;
    }
    r.append(f);
  }
  return r;
}

void SumarSaldosComparativo(const TMiembroListado& Miembro, const TDefinicionListado& d,
                            const QList<TMovimientoListado>& Movimientos, const TSeleccionListado& s, int Slot,
                            bool Mensual, const TNombresListado& Nombres, const TRedondeoEstado& R,
                            TComparativoListado& Comparativo) {
  const int lineas = static_cast<int>(d.size());
  QVector<QVector<TColumnasListado>> c(lineas);
  for (int i = 1; i < lineas; ++i) c[i].fill(TColumnasListado{}, d.at(i).size());
  // The current account's amounts per line and column.
  QVector<TColumnasListado> acumulado(lineas, TColumnasListado{});
  const int k = std::clamp(Slot, 1, 5) - 1;
  QString cuenta;
  const auto volcar = [&]() {
    if (s.Nivel <= 1 || cuenta.isEmpty()) return;
    const QString clave = Miembro.VolcadoPorClave ? cuenta : ClaveNivelListado(cuenta, s.Nivel, s.DigitosAuxiliar);
    for (int i = 1; i < lineas; ++i) {
      TColumnasListado& a = acumulado[i];
      // By key, the key's total decides whether it writes its row.
      const bool escribir = Miembro.VolcadoPorClave ? a[Mensual ? 12 : 0] != 0 : !Vacia(a);
      if (escribir) {
        QMap<QString, TComparativoListado::TCuenta>& filas = Comparativo.Cuentas[i];
        auto f = filas.find(clave);
        if (f == filas.end()) {
          f = filas.insert(clave, {});
          f->Texto = clave + QLatin1Char(' ') + (Nombres ? Nombres(clave) : QString());
        }
        if (Miembro.VolcadoPorClave) {
          if (Mensual)
            f->Importes = a;
          else
            f->Importes[k] = a[0];
        } else {
          for (int col = 0; col < 13; ++col) {
            if (a[col] == 0) continue;
            if (Mensual) {
              f->Importes[col] = R(f->Importes[col] + a[col]);
            } else {
              f->Importes[k] = R(f->Importes[k] + a[col]);
              f->Importes[12] = R(f->Importes[12] + a[col]);
            }
          }
        }
      }
      a.fill(0);
    }
  };
  for (const TMovimientoListado& m : Movimientos) {
    const QString normalizada = CuentaNormalizada(m.Cuenta, s.DigitosPlan);
    // The accumulators follow the account, or its key with VolcadoPorClave.
    const QString actual = Miembro.VolcadoPorClave ? ClaveNivelListado(normalizada, s.Nivel, s.DigitosAuxiliar)
                                                   : normalizada;
    if (actual != cuenta) {
      volcar();
      cuenta = actual;
    }
    const int mes = std::clamp(m.Fecha / 100 % 100, 1, 12) - 1;
    for (int i = 1; i < lineas; ++i)
      for (int j = 0; j < d.at(i).size(); ++j) {
        if (!CoincidePrefijoListado(normalizada, d.at(i).at(j).Cuenta)) continue;
        const double v = Miembro.Lados == 2 ? AportacionLadoListado(m, LadoListado(i), d.at(i).at(j).Negativo, R)
                                            : AportacionListado(m, d.at(i).at(j).Negativo, R);
        TColumnasListado& p = c[i][j];
        p[mes] = R(p[mes] + v);
        p[12] = R(p[12] + v);
        if (Mensual) {
          acumulado[i][mes] = R(acumulado[i][mes] + v);
          acumulado[i][12] = R(acumulado[i][12] + v);
        } else {
          acumulado[i][0] = R(acumulado[i][0] + v);
        }
      }
  }
  volcar();
  // The line amounts per column, the totals on each column.
  std::array<TImportesListado, 13> columnas;
  for (int col = 0; col < 13; ++col) {
    columnas[col] = TImportesListado(lineas, 0.0);
    for (int i = 1; i < lineas; ++i)
      for (int j = 0; j < c.at(i).size(); ++j) {
        const double v = c.at(i).at(j)[col];
        // A "*" prefix counts in each column only when above 0 there.
        if (Miembro.Lados == 2 && d.at(i).at(j).Saldo && !(v > 0)) continue;
        columnas[col][i] = R(columnas[col][i] + v);
      }
    AplicarTotalesListado(Miembro, columnas[col], R);
  }
  for (int i = 1; i < lineas; ++i) {
    TColumnasListado& fila = Comparativo.Partidas[i];
    if (Mensual)
      for (int col = 0; col < 13; ++col) fila[col] = columnas[col][i];
    else
      fila[k] = columnas[12][i];
  }
}

// ---- Step M ----

QList<TFilaComparativoListado> ConstruirListadoComparativo(const TMiembroListado& Miembro,
                                                           const TComparativoListado& Comparativo,
                                                           bool SinImportes) {
  QList<TFilaComparativoListado> r;
  if (Miembro.Lados == 2) {
    // Side 1's order, then side 2's: a blank row after every line of a
    // side's order but its last, shown or not, and one more between them.
    for (int lado = 1; lado <= 2; ++lado) {
      QList<const TLineaListado*> orden;
      for (const TLineaListado& l : Miembro.Impresas)
        if (LadoListado(l.Numero) == lado) orden << &l;
      const QString nombre = lado == 1 ? QStringLiteral("ACTIVO") : QStringLiteral("PATRIMONIO NETO Y PASIVO");
      const auto fila = [&](const QString& Texto, const TColumnasListado& Importes, bool Blanca) {
        r.append(TFilaComparativoListado{Texto, Importes, lado, Blanca ? QString() : nombre});
      };
      for (qsizetype n = 0; n < orden.size(); ++n) {
        const TLineaListado& l = *orden.at(n);
        const TColumnasListado valores = Comparativo.Partidas.value(l.Numero, TColumnasListado{});
        if (SinImportes || !Vacia(valores)) {
          for (const QString& a : l.Antes) fila(a, {}, true);
          fila(l.TextoComparativo.isEmpty() ? l.Texto : l.TextoComparativo, valores, false);
          if (!l.Total || l.DetalleEnTotal)
            for (const TComparativoListado::TCuenta& c : Comparativo.Cuentas.value(l.Numero))
              if (SinImportes || !Vacia(c.Importes)) fila(QStringLiteral("     ") + c.Texto, c.Importes, false);
        }
        if (n + 1 < orden.size()) fila(QString(), {}, true);
      }
      if (lado == 1) fila(QString(), {}, true);
    }
    return r;
  }
  for (int n = 0; n < Miembro.Impresas.size(); ++n) {
    const TLineaListado& l = Miembro.Impresas.at(n);
    const TColumnasListado valores = Comparativo.Partidas.value(l.Numero, TColumnasListado{});
    if (!SinImportes && Vacia(valores)) continue;
    for (const QString& a : l.Antes) r.append(TFilaComparativoListado{a, {}});
    r.append(TFilaComparativoListado{l.TextoComparativo.isEmpty() ? l.Texto : l.TextoComparativo, valores});
    if (!l.Total) {
      const QMap<QString, TComparativoListado::TCuenta> cuentas = Comparativo.Cuentas.value(l.Numero);
      for (const TComparativoListado::TCuenta& c : cuentas) {
        if (!SinImportes && Vacia(c.Importes)) continue;
        r.append(TFilaComparativoListado{QStringLiteral("     ") + c.Texto, c.Importes});
      }
    }
    if (n + 1 < Miembro.Impresas.size()) r.append(TFilaComparativoListado());
  }
  return r;
}

// ---- Titles and headings ----

QString TituloListadoDetallado(const TMiembroListado& Miembro, int TipoListado, const QString& Periodo) {
  switch (TipoListado) {
    case 2: return Miembro.NombreTitulo + QStringLiteral(". Comparativo anual");
    case 3: return Miembro.NombreTitulo + QStringLiteral(". Comparativo mensual ") + Periodo;
    default: return Miembro.NombreTitulo + Miembro.TituloAnual + Periodo;
  }
}

QString Linea1ListadoDetallado(int Desde, int Hasta, bool Anual) {
  if (Anual) return QStringLiteral("Del ") + FechaATexto(Desde) + QStringLiteral(" al ") + FechaATexto(Hasta);
  const auto corta = [](int f) { return QStringLiteral("%1/%2").arg(f % 100).arg(f / 100 % 100); };
  return QStringLiteral("Del ") + corta(Desde) + QStringLiteral(" al ") + corta(Hasta);
}

QString FechaListadoDetallado(int Fecha) { return Fecha == 0 ? QString(8, QLatin1Char(' ')) : FechaATexto(Fecha); }

QString Linea2ListadoDetallado(int Doble) {
  if (Doble == 2) return QStringLiteral("Normal + D");
  if (Doble == 3) return QStringLiteral("D");
  return QString();
}

QString MensajeCuentaNoAsignada(const QString& Cuenta, const QString& Periodo) {
  return QStringLiteral("La cuenta ") + Cuenta + QStringLiteral(" del ejercicio ") + Periodo +
         QStringLiteral(" no está asignada a ningún apartado del Libro Oficial");
}

namespace {

QString PrimeraSinCubrir(const TDefinicionListado& d, const QSet<int>* Colocadas, const QStringList& Cuentas,
                         int DigitosPlan) {
  for (const QString& c : Cuentas) {
    const QString n = CuentaNormalizada(c, DigitosPlan);
    bool cubierta = false;
    for (int i = 1; i < d.size() && !cubierta; ++i) {
      if (Colocadas && !Colocadas->contains(i)) continue;
      for (const TPrefijoListado& p : d.at(i))
        if (!p.Cuenta.isEmpty() && CoincidePrefijoListado(n, p.Cuenta)) {
          cubierta = true;
          break;
        }
    }
    if (!cubierta) return n;
  }
  return QString();
}

}  // namespace

QString CuentaSinAsignarListado(const TDefinicionListado& d, const QStringList& Cuentas, int DigitosPlan) {
  return PrimeraSinCubrir(d, nullptr, Cuentas, DigitosPlan);
}

QSet<int> LineasColocadasListado(const TMiembroListado& Miembro) {
  QSet<int> totales, r;
  for (const TTotalListado& t : Miembro.Totales) totales.insert(t.Numero);
  for (const TLineaListado& l : Miembro.Impresas)
    if (l.Total && !l.DetalleEnTotal) totales.insert(l.Numero);
  for (const TLineaListado& l : Miembro.Impresas)
    if (!totales.contains(l.Numero) || l.DetalleEnTotal) r.insert(l.Numero);
  for (const TTotalListado& t : Miembro.Totales)
    for (int c : t.Componentes)
      if (!totales.contains(c)) r.insert(c);
  return r;
}

QString CuentaSinAsignarListado(const TMiembroListado& Miembro, const TDefinicionListado& d,
                                const QStringList& Cuentas, int DigitosPlan) {
  const QSet<int> colocadas = LineasColocadasListado(Miembro);
  return PrimeraSinCubrir(d, &colocadas, Cuentas, DigitosPlan);
}

// ---- Reads ----

TDefinicionListado TLectorListado::LeerDefinicion(const TMiembroListado& Miembro) {
  if (Miembro.Lados == 2) return LlenarDefinicionListadoDoble(LeerTipoLibro(Miembro.Tipo), Miembro.LineasLado);
  return LlenarDefinicionListado(LeerTipoLibro(Miembro.Tipo), Miembro.Lineas);
}

bool TLectorListado::LeerPeriodos(const QString& Codigo, TPeriodoListado& Elegido, QList<TPeriodoListado>& Anteriores) {
  Anteriores.clear();
  const QString campos = QStringLiteral("COD,INI,FIN,ANT,BDANT");
  const auto periodo = [](TDataSet& q) {
    TPeriodoListado p;
    p.Codigo = q.FieldByName(QStringLiteral("COD"))->AsString().trimmed();
    p.Inicio = static_cast<int>(q.FieldByName(QStringLiteral("INI"))->AsInteger());
    p.Fin = static_cast<int>(q.FieldByName(QStringLiteral("FIN"))->AsInteger());
    p.Anterior = q.FieldByName(QStringLiteral("ANT"))->AsString().trimmed();
    p.BDAnterior = q.FieldByName(QStringLiteral("BDANT"))->AsString().trimmed();
    return p;
  };
  {
    const TConsultaAbierta q(AbrirConsulta(20, QStringLiteral("COD"), campos, 0,
                                           TCadenaFiltro{Igual(QStringLiteral("COD"), Codigo)}));
    if (!q) return false;
    q->First();
    if (q->Eof()) return false;
    Elegido = periodo(*q.get());
  }
  const TConsultaAbierta q(
      AbrirConsulta(20, QStringLiteral("FIN"), campos, 1, TCadenaFiltro{Menor(QStringLiteral("FIN"), Elegido.Fin)}));
  if (q)
    for (q->First(); !q->Eof(); q->Next()) Anteriores << periodo(*q.get());
  return true;
}

bool TLectorListado::ComprobarCuentasAsignadas(const TMiembroListado& Miembro, const TDefinicionListado& Definicion,
                                               TSlotListado& Slot, const TSeleccionListado& Seleccion) {
  Slot.ChequeoCuentasCorrecto = true;
  Slot.CuentaError.clear();
  if (!Slot.Tratar) return true;
  TSeleccionListado s = Seleccion;
  s.Periodo = Slot.Codigo;
  s.Desde = Slot.Fecini;
  s.Hasta = Slot.FecFin;
  const TAccesoSlot acceso(aplicacion_, Slot, {Slot.NFicAsientos});
  if (!acceso.Abierta()) {
    Slot.Tratar = false;
    return true;
  }
  QStringList cuentas;
  const TConsultaAbierta q(AbrirConsulta(acceso.Fichero(Slot.NFicAsientos), QStringLiteral("CTA"), QStringLiteral("CTA"),
                                         2, CondicionListado(Miembro, s, TLecturaListado::Comprobacion, false)));
  if (q)
    for (q->First(); !q->Eof(); q->Next()) cuentas << q->FieldByName(QStringLiteral("CTA"))->AsString().trimmed();
  Slot.CuentaError = CuentaSinAsignarListado(Miembro, Definicion, cuentas, s.DigitosPlan);
  Slot.ChequeoCuentasCorrecto = Slot.CuentaError.isEmpty();
  return Slot.ChequeoCuentasCorrecto;
}

QList<double> TLectorListado::Porcentajes(int Fichero, const QString& Tabla, const TSeleccionListado& s) {
  const QString clave = QString::number(Fichero) + QChar(0x00FF) + Tabla;
  const auto i = tablas_.constFind(clave);
  if (i != tablas_.constEnd()) return *i;
  TCadenaFiltro f;
  f << Igual(QStringLiteral("COD"), Tabla) << Igual(QStringLiteral("GRU"), s.GrupoAnalitica);
  if (s.SubgrupoAnalitica != 0) f << Igual(QStringLiteral("SUB"), s.SubgrupoAnalitica);
  QList<double> r;
  const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("COD,LIN"), QStringLiteral("POR"), 0, f));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) r << c->FieldByName(QStringLiteral("POR"))->AsFloat();
  tablas_.insert(clave, r);
  return r;
}

bool TLectorListado::LeerMovimientos(const TSlotListado& Slot, const TCadenaFiltro& Condicion, const QString& Orden,
                                     const TSeleccionListado& s, QList<TMovimientoListado>& r) {
  r.clear();
  const bool analitica = ConAnaliticaListado(s);
  const int base = analitica ? Slot.NFicAsientosAnalitica : Slot.NFicAsientos;
  QList<int> ficheros{base};
  if (analitica) ficheros << Slot.NFicTablaReparto;
  const TAccesoSlot acceso(aplicacion_, Slot, ficheros);
  if (!acceso.Abierta()) return false;
  const int fichero = acceso.Fichero(base);
  const QString deb = analitica ? QStringLiteral("IMPDEB") : QStringLiteral("DEB");
  const QString hab = analitica ? QStringLiteral("IMPHAB") : QStringLiteral("HAB");
  const QString campos = QStringLiteral("CTA,FEC,") + deb + QLatin1Char(',') + hab +
                         (analitica ? QStringLiteral(",TABREP") : QString());
  const QString orden = Orden == QLatin1String("CTA") ? QStringLiteral("CTA,FEC") : QStringLiteral("FEC,CTA");
  QList<QString> tablas;
  TResultadoSQL q;
  if (LeerConsultaDirecta(fichero, orden, campos, 0, Condicion, q)) {
    const int cta = q.Columnas.indexOf(QStringLiteral("CTA")), fec = q.Columnas.indexOf(QStringLiteral("FEC"));
    const int d = q.Columnas.indexOf(deb), h = q.Columnas.indexOf(hab), t = q.Columnas.indexOf(QStringLiteral("TABREP"));
    r.reserve(q.Filas.size());
    for (const QVariantList& v : q.Filas) {
      r.append({v.value(cta).toString().trimmed(), v.value(fec).toInt(), v.value(d).toDouble(), v.value(h).toDouble()});
      tablas << (t >= 0 ? v.value(t).toString().trimmed() : QString());
    }
  } else {
    const TConsultaAbierta c(AbrirConsulta(fichero, orden, campos, 0, Condicion));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        r.append({c->FieldByName(QStringLiteral("CTA"))->AsString().trimmed(),
                  static_cast<int>(c->FieldByName(QStringLiteral("FEC"))->AsInteger()), c->FieldByName(deb)->AsFloat(),
                  c->FieldByName(hab)->AsFloat()});
        tablas << (analitica ? c->FieldByName(QStringLiteral("TABREP"))->AsString().trimmed() : QString());
      }
  }
  if (!analitica) return true;
  // A distributed analytic line takes the shares of its table: each
  // product and each partial sum rounded.
  for (int i = 0; i < r.size(); ++i) {
    if (tablas.at(i).isEmpty()) continue;
    double debe = 0, haber = 0;
    for (double por : Porcentajes(acceso.Fichero(Slot.NFicTablaReparto), tablas.at(i), s)) {
      debe = redondeo_(debe + redondeo_(r[i].Debe * por / 100));
      haber = redondeo_(haber + redondeo_(r[i].Haber * por / 100));
    }
    r[i].Debe = debe;
    r[i].Haber = haber;
  }
  return true;
}

QMap<QString, QString> TLectorListado::LeerNombres(const TSlotListado& Slot, int Nivel, const QStringList& Claves) {
  QMap<QString, QString> r;
  if (Nivel < 2 || Claves.isEmpty()) return r;
  const int base = Nivel == 2   ? Slot.NFicGrupo
                   : Nivel == 3 ? Slot.NFicSubgrupo
                   : Nivel == 4 ? Slot.NFicCuentas
                   : Nivel == 5 ? Slot.NFicCtaAuxiliar
                                : Slot.NFicSubCuentas;
  const TAccesoSlot acceso(aplicacion_, Slot, {base});
  if (!acceso.Abierta()) return r;
  // The keys in the name file's order (as numbers below level 6), merged
  // forward with its rows read in one query over the keys' range: a row
  // below the key is passed over, an equal one gives the name, a greater
  // one (or the end) leaves the key without a name.
  const bool numerico = Nivel != 6;
  QStringList claves = Claves;
  std::sort(claves.begin(), claves.end(), [numerico](const QString& x, const QString& y) {
    return numerico ? x.toLongLong() < y.toLongLong() : x < y;
  });
  claves.erase(std::unique(claves.begin(), claves.end()), claves.end());
  TCadenaFiltro f;
  if (numerico)
    f << MayorIgual(QStringLiteral("COD"), claves.first().toLongLong())
      << MenorIgual(QStringLiteral("COD"), claves.last().toLongLong());
  else
    f << MayorIgual(QStringLiteral("COD"), claves.first()) << MenorIgual(QStringLiteral("COD"), claves.last());
  const TConsultaAbierta q(AbrirConsulta(acceso.Fichero(base), QStringLiteral("COD"), QStringLiteral("COD,NOM"), 0, f));
  if (q) q->First();
  for (const QString& k : claves) {
    QString nombre;
    for (; q && !q->Eof(); q->Next()) {
      TField* cod = q->FieldByName(QStringLiteral("COD"));
      const int orden = numerico ? (cod->AsInteger() < k.toLongLong() ? -1 : cod->AsInteger() > k.toLongLong() ? 1 : 0)
                                 : cod->AsString().trimmed().compare(k);
      if (orden < 0) continue;
      if (orden == 0) nombre = q->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
      break;
    }
    r.insert(k, nombre);
  }
  return r;
}

// ---- A whole run ----

namespace {

// The names of the accounts (or chart levels) the detail of a run shows.
QMap<QString, QString> NombresDetalle(TLectorListado& Lector, const TSlotListado& Slot, int Nivel,
                                      const QMap<int, QList<TClaveListado>>& Detalle) {
  QStringList claves;
  for (const QList<TClaveListado>& l : Detalle)
    for (const TClaveListado& k : l) claves << k.Clave;
  return Lector.LeerNombres(Slot, Nivel, claves);
}

// What a yearly run reads: the lines' amounts (Sumar over the movements by
// date, then the member's totals) and, below level 1, the accounts of the
// lines of Candidatas with an amount (every one without amounts) through
// Detallar over the movements by account, and their names.
struct TAnualListado {
  TImportesListado Importes;
  QMap<int, QList<TClaveListado>> Detalle;
  QMap<QString, QString> Nombres;
};
using TSumarListado = TImportesListado (*)(const TDefinicionListado&, const QList<TMovimientoListado>&, int,
                                           const TRedondeoEstado&);
using TDetallarListado = QMap<int, QList<TClaveListado>> (*)(const TDefinicionListado&, const QList<int>&,
                                                             const QList<TMovimientoListado>&,
                                                             const TSeleccionListado&, const TRedondeoEstado&);
TAnualListado LeerAnualListado(TLectorListado& Lector, const TMiembroListado& Miembro,
                               const TDefinicionListado& Definicion, const TSlotListado& Slot,
                               const TSeleccionListado& s, const TRedondeoEstado& R, const TProgresoListado& Progreso,
                               const QList<int>& Candidatas, TSumarListado Sumar, TDetallarListado Detallar) {
  const bool analitica = ConAnaliticaListado(s);
  QList<TMovimientoListado> movimientos;
  Lector.LeerMovimientos(Slot, CondicionListado(Miembro, s, TLecturaListado::Importes, analitica),
                         QStringLiteral("FEC"), s, movimientos);
  TAnualListado a;
  a.Importes = Sumar(Definicion, movimientos, s.DigitosPlan, R);
  AplicarTotalesListado(Miembro, a.Importes, R);
  if (Progreso) Progreso(QStringLiteral("Calculando detalle"));
  if (s.Nivel > 1) {
    QList<int> lineas;
    for (int n : Candidatas)
      if (s.SinImportes || (n < a.Importes.size() && a.Importes.at(n) != 0)) lineas << n;
    Lector.LeerMovimientos(Slot, CondicionListado(Miembro, s, TLecturaListado::Detalle, analitica),
                           QStringLiteral("CTA"), s, movimientos);
    a.Detalle = Detallar(Definicion, lineas, movimientos, s, R);
    a.Nombres = NombresDetalle(Lector, Slot, s.Nivel, a.Detalle);
  }
  return a;
}

}  // namespace

QList<TFilaAnualListado> CalcularListadoAnual(TLectorListado& Lector, const TMiembroListado& Miembro,
                                              const TDefinicionListado& Definicion, const TSlotListado& Slot,
                                              const TSeleccionListado& s, const TRedondeoEstado& R,
                                              const TProgresoListado& Progreso, TImportesListado* Importes) {
  if (Progreso && Miembro.PasoTotales) Progreso(QStringLiteral("Calculando totales"));
  QList<int> candidatas;
  for (const TLineaListado& l : Miembro.Impresas)
    if (!l.Total) candidatas << l.Numero;
  const TAnualListado a = LeerAnualListado(Lector, Miembro, Definicion, Slot, s, R, Progreso, candidatas,
                                           ImportesListado, DetallarCuentasListado);
  if (Importes) *Importes = a.Importes;
  return ConstruirListadoAnual(Miembro, a.Importes, a.Detalle, s.SinImportes, s.Nivel,
                               [&a](const QString& k) { return a.Nombres.value(k); });
}

QList<TFilaDobleListado> CalcularListadoAnualDoble(TLectorListado& Lector, const TMiembroListado& Miembro,
                                                   const TDefinicionListado& Definicion, const TSlotListado& Slot,
                                                   const TSeleccionListado& s, const TRedondeoEstado& R,
                                                   const TProgresoListado& Progreso, TImportesListado* Importes) {
  const TAnualListado a = LeerAnualListado(Lector, Miembro, Definicion, Slot, s, R, Progreso,
                                           LineasConDetalleListado(Miembro), ImportesListadoDoble,
                                           DetallarCuentasListadoDoble);
  if (Importes) *Importes = a.Importes;
  return ConstruirListadoAnualDoble(Miembro, a.Importes, a.Detalle, s.SinImportes, s.Nivel,
                                    [&a](const QString& k) { return a.Nombres.value(k); });
}

TComparativoListado CalcularComparativo(TLectorListado& Lector, const TMiembroListado& Miembro,
                                        const TDefinicionListado& Definicion, QList<TSlotListado>& Slots,
                                        const TSeleccionListado& base, bool Mensual, const TRedondeoEstado& R,
                                        const TProgresoListado& Progreso) {
  const bool analitica = ConAnaliticaListado(base);
  TComparativoListado comparativo;
  const int n = Mensual ? 1 : 5;
  for (int k = 1; k <= n; ++k) {
    const bool cargado = k <= Slots.size();
    if (Progreso) Progreso(QStringLiteral("Calculando datos ejercicio ") + (cargado ? Slots.at(k - 1).Codigo : QString()));
    QList<TMovimientoListado> movimientos;
    TSeleccionListado s = base;
    QMap<QString, QString> nombres;
    if (cargado) {
      TSlotListado& slot = Slots[k - 1];
      FicherosPlanSlot(slot, slot.Fecini);
      slot.Tratar = true;
      Lector.ComprobarCuentasAsignadas(Miembro, Definicion, slot, base);
      s.Periodo = slot.Codigo;
      s.Desde = slot.FeciniAux;
      s.Hasta = slot.FecFinAux;
      if (slot.Tratar)
        Lector.LeerMovimientos(slot, CondicionListado(Miembro, s, TLecturaListado::Comparativo, analitica),
                               QStringLiteral("CTA"), s, movimientos);
      if (s.Nivel > 1) {
        QStringList claves;
        QSet<QString> vistas;
        for (const TMovimientoListado& m : movimientos) {
          const QString c = ClaveNivelListado(CuentaNormalizada(m.Cuenta, s.DigitosPlan), s.Nivel, s.DigitosAuxiliar);
          if (!vistas.contains(c)) {
            vistas.insert(c);
            claves << c;
          }
        }
        nombres = Lector.LeerNombres(slot, s.Nivel, claves);
      }
    }
    SumarSaldosComparativo(Miembro, Definicion, movimientos, s, k, Mensual,
                           [&nombres](const QString& c) { return nombres.value(c); }, R, comparativo);
  }
  return comparativo;
}
