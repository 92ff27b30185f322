#include "analysis/data/ComparativaBalance.h"

#include <QHash>
#include <initializer_list>

#include "data/Consultas.h"
#include "data/Importes.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/DefinicionesLibro.h"
#include "statements/data/MiembrosListado.h"

namespace {

constexpr int kMaximoPrefijo = 12;

struct TLineaFija {
  int Par;
  const char* Texto;
};

struct TTotalFijo {
  int Tipo;
  int Par;
  std::initializer_list<int> Sumandos;
};

// The PYMES and abridged formats are the lines and totals of the detailed
// balance-sheet listings of those models (side 2 as NUM 100 + line). The
// normal format, older than the normal listing's, keeps its own: the
// official normal balance-sheet model of the general accounting plan, as
// the program lists its lines; the captions as the program shows them.
// The line lists, in display order: {line, caption}.
const TLineaFija kNormal1[] = {
    {1, "A) ACTIVO NO CORRIENTE"},
    {2, "I. Inmovilizado intangible"},
    {3, "1. Desarrollo"},
    {4, "2. Concesiones"},
    {5, "3. Patentes, licencias, marcas y similares"},
    {6, "4. Fondo de comercio"},
    {7, "5. Aplicaciones informáticas"},
    {8, "6. Investigación"},
    {62, "7. Otro inmovilizado intangible"},
    {9, "II. Inmovilizado material"},
    {10, "1. Terrenos y construcciones"},
    {11, "2. Instalaciones técnicas y otro inmovilizado material"},
    {12, "3. Inmovilizado en curso y anticipos"},
    {13, "III. Inversiones inmobiliarias"},
    {14, "1. Terrenos"},
    {15, "2. Construcciones"},
    {16, "IV. Inversiones en empresas del grupo y asociadas a largo plazo"},
    {17, "1. Instrumentos de patrimonio"},
    {18, "2. Créditos a empresas"},
    {19, "3. Valores representativos de deuda"},
    {20, "4. Derivados"},
    {21, "5. Otros activos financieros"},
    {63, "6. Otras inversiones"},
    {22, "V. Inversiones financieras a largo plazo"},
    {23, "1. Instrumentos de patrimonio"},
    {24, "2. Créditos a terceros"},
    {25, "3. Valores representativos de deuda"},
    {26, "4. Derivados"},
    {27, "5. Otros activos financieros"},
    {64, "6. Otras inversiones"},
    {28, "VI. Activos por impuesto diferido"},
    {65, "VII. Deudas comerciales no corrientes"},
    {29, "B) ACTIVO CORRIENTE"},
    {30, "I. Activos no corrientes mantenidos para la venta"},
    {31, "II. Existencias"},
    {32, "1. Comerciales"},
    {33, "2. Materias primas y otros aprovisionamientos"},
    {34, "3. Producto en curso"},
    {66, "  a) De ciclo largo de producción"},
    {67, "  b) De ciclo corto de producción"},
    {35, "4. Productos terminados"},
    {68, "  a) De ciclo largo de producción"},
    {69, "  b) De ciclo corto de producción"},
    {36, "5. Subproductos, residuos y materiales recuperados"},
    {37, "6. Anticipos a proveedores"},
    {38, "III. Deudores comerciales y otras cuentas a cobrar"},
    {39, "1. Clientes por ventas y prestaciones de servicios"},
    {70, "  a) Clientes a largo plazo"},
    {71, "  b) Clientes a corto plazo"},
    {40, "2. Clientes empresas del grupo y asociadas"},
    {41, "3. Deudores varios"},
    {42, "4. Personal"},
    {43, "5. Activos por impuesto corriente"},
    {44, "6. Otros créditos con las Administraciones Públicas"},
    {45, "7. Accionistas (socios) por desembolsos exigidos"},
    {46, "IV. Inversiones en empresas del grupo y asociadas a corto plazo"},
    {47, "1. Instrumentos de patrimonio"},
    {48, "2. Créditos a empresas"},
    {49, "3. Valores representativos de deuda"},
    {50, "4. Derivados"},
    {51, "5. Otros activos financieros"},
    {72, "6. Otras inversiones"},
    {52, "V. Inversiones financieras a corto plazo"},
    {53, "1. Instrumentos de patrimonio"},
    {54, "2. Créditos a empresas"},
    {55, "3. Valores representativos de deuda"},
    {56, "4. Derivados"},
    {57, "5. Otros activos financieros"},
    {73, "6. Otras inversiones"},
    {58, "VI. Periodificaciones a corto plazo"},
    {59, "VII. Efectivo y otros activos líquidos equivalentes"},
    {60, "1. Tesorería"},
    {61, "2. Otros activos líquidos equivalentes"},
    {74, "TOTAL ACTIVO (A + B)"},
};
const TLineaFija kNormal2[] = {
    {1, "A) PATRIMONIO NETO"},
    {2, "A-1) Fondos propios"},
    {3, "I. Capital"},
    {4, "1. Capital escriturado"},
    {5, "2. Capital no exigido"},
    {6, "II. Prima de emisión"},
    {7, "III. Reservas"},
    {8, "1. Legas y estatutarias"},
    {9, "2. Otras reservas"},
    {10, "IV. Acciones y participaciones en patrimonio propias"},
    {11, "V. Resultados de ejercicios anteriores"},
    {12, "1. Remanente"},
    {13, "2. Resultados negativos de ejercicios anteriores"},
    {14, "VI. Otras aportaciones de socios"},
    {15, "VII. Resultado del ejercicio"},
    {16, "VIII. Dividendo a cuenta"},
    {17, "IX. Otros instrumentos de patrimonio neto"},
    {18, "A-2) Ajustes por cambios de valor"},
    {19, "I. Activos financieros disponibles para la venta"},
    {20, "II. Operaciones de cobertura"},
    {57, "III. Activos no corrientes y pasivos vinculados, mantenidos para la venta"},
    {58, "IV. Diferencias de conversión"},
    {21, "V. Otros"},
    {22, "A-3) Subvenciones, donaciones y legados recibidos"},
    {23, "B) PASIVO NO CORRIENTE"},
    {24, "I. Provisiones a largo plazo"},
    {25, "1. Obligaciones por prestaciones a largo plazo al personal"},
    {26, "2. Actuaciones medioambientales"},
    {27, "3. Provisiones por reestructuración"},
    {28, "4. Otras provisiones"},
    {29, "II. Deudas a largo plazo"},
    {30, "1. Obligaciones y otros valores negociables"},
    {31, "2. Deudas con entidades de crédito"},
    {32, "3. Acreedores por arrendamiento financiero"},
    {33, "4. Derivados"},
    {34, "5. Otros pasivos financieros"},
    {35, "III. Deudas con empresas del grupo y asociadas a largo plazo"},
    {36, "IV. Pasivos por impuesto diferido"},
    {37, "V. Periodificaciones a largo plazo"},
    {59, "VI. Acreedores comerciales no corrientes"},
    {60, "VII. Deuda con características especiales a largo plazo"},
    {38, "C) PASIVO CORRIENTE"},
    {39, "I. Pasivos vinculados con activos no corrientes para la venta"},
    {40, "II. Provisiones a corto plazo"},
    {41, "III. Deudas a corto plazo"},
    {42, "1. Obligaciones y otros valores negociables"},
    {43, "2. Deudas con entidades de crédito"},
    {44, "3. Acreedores por arrendamiento financiero"},
    {45, "4. Derivados"},
    {46, "5. Otros pasivos financieros"},
    {47, "IV. Deudas con empresas del grupo y asociadas a corto plazo"},
    {48, "V. Acreedores comerciales y otras cuentas a pagar"},
    {49, "1. Proveedores"},
    {61, "  a) Proveedores a largo plazo"},
    {62, "  b) Proveedores a corto plazo"},
    {50, "2. Proveedores, empresas del grupo y asociadas"},
    {51, "3. Acreedores varios"},
    {52, "4. Personal (remuneraciones pendientes de pago)"},
    {53, "5. Pasivos por impuesto corriente"},
    {54, "6. Otras deudas con las Administraciones Públicas"},
    {55, "7. Anticipos de clientes"},
    {56, "VI. Periodificaciones a corto plazo"},
    {63, "VII. Deuda con características especiales a corto plazo"},
    {64, "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)"},
};

// The fixed totals, in the order they are applied.
const TTotalFijo kTotalesNormal[] = {
    {1, 2, {3, 4, 5, 6, 7, 8, 62}},
    {1, 9, {10, 11, 12}},
    {1, 13, {14, 15}},
    {1, 16, {17, 18, 19, 20, 21, 63}},
    {1, 22, {23, 24, 25, 26, 27, 64}},
    {1, 31, {32, 33, 34, 35, 36, 37}},
    {1, 38, {39, 40, 41, 42, 43, 44, 45}},
    {1, 46, {47, 48, 49, 50, 51, 72}},
    {1, 52, {53, 54, 55, 56, 57, 73}},
    {1, 59, {60, 61}},
    {1, 1, {2, 9, 13, 16, 22, 28, 65}},
    {1, 29, {30, 31, 38, 46, 52, 58, 59}},
    {1, 74, {1, 29}},
    {2, 3, {4, 5}},
    {2, 7, {8, 9}},
    {2, 11, {12, 13}},
    {2, 24, {25, 26, 27, 28}},
    {2, 29, {30, 31, 32, 33, 34}},
    {2, 41, {42, 43, 44, 45, 46}},
    {2, 48, {49, 50, 51, 52, 53, 54, 55}},
    {2, 2, {3, 6, 7, 10, 11, 14, 15, 16, 17}},
    {2, 18, {19, 20, 57, 58, 21}},
    {2, 1, {2, 18, 22}},
    {2, 23, {24, 29, 35, 36, 37, 59, 60}},
    {2, 38, {39, 40, 41, 47, 48, 56, 63}},
    {2, 64, {1, 23, 38}},
};

template <std::size_t N>
QList<TPartidaBalance> Lista(int Tipo, const TLineaFija (&l)[N]) {
  QList<TPartidaBalance> r;
  for (const TLineaFija& x : l) r.append({Tipo, x.Par, QString::fromUtf8(x.Texto)});
  return r;
}

// The detailed listing of format 1 or 2.
const TMiembroListado& Listado(int Formato) {
  return Formato == 2 ? MiembroListadoBalanceAbreviado() : MiembroListadoBalancePyme();
}

QList<TPartidaBalance> Parte(int Formato, int Tipo) {
  if (Formato == 3) return Tipo == 1 ? Lista(1, kNormal1) : Lista(2, kNormal2);
  const int lado = Tipo == 1 ? 1 : 2;
  QList<TPartidaBalance> r;
  for (const TLineaListado& l : Listado(Formato).Impresas)
    if (l.Numero / 100 + 1 == lado) r.append({lado, l.Numero % 100, l.Texto});
  return r;
}

template <std::size_t N>
QList<TTotalBalance> Totales(const TTotalFijo (&t)[N]) {
  QList<TTotalBalance> r;
  for (const TTotalFijo& x : t) r.append({x.Tipo, x.Par, QList<int>(x.Sumandos)});
  return r;
}

struct TCoincidencia {
  int Parte = 1;
  int Linea = 0;
  int Prefijo = 0;
  bool Negativo = false;
};

QList<TCoincidencia> Coincidencias(const TCuentasLineasBalance& c, const QString& Cuenta) {
  QList<TCoincidencia> r;
  for (int p = 1; p <= 2; ++p)
    for (int l = 1; l <= LineasParteBalance; ++l) {
      const QList<TPrefijoBalance>& x = c.Partes[p].at(l);
      for (int k = 0; k < x.size(); ++k)
        if (!x.at(k).Cuenta.isEmpty() && Cuenta.startsWith(x.at(k).Cuenta)) r.append({p, l, k, x.at(k).Negativo});
    }
  return r;
}

// The chart files of a period: subaccounts, groups, subgroups, accounts
// and auxiliary accounts; the 1990 chart's for a code before "2008".
QList<int> FicherosPlan(const QString& Codigo) {
  if (Codigo < QLatin1String("2008")) return {5, 1, 2, 3, 39};
  return {415, 411, 412, 413, 449};
}

int FicheroNivel(const QString& Codigo, int Nivel) {
  const QList<int> f = FicherosPlan(Codigo);
  switch (Nivel) {
    case 2: return f[1];
    case 3: return f[2];
    case 4: return f[3];
    case 5: return f[4];
    case 6: return f[0];
    default: return 0;
  }
}

class TRecogidaBalance {
 public:
  TRecogidaBalance(const TCuentasLineasBalance& c, const TSeleccionComparativaBalance& s, int Base, bool Mensual,
                   int Columna, TDatosComparativaBalance& d)
      : cuentas(c), sel(s), base(Base), mensual(Mensual), columna(Columna), datos(d) {
    for (int p = 1; p <= 2; ++p)
      for (int l = 0; l <= LineasParteBalance; ++l) cimporte[p].append(QList<TImportes>(c.Partes[p].at(l).size()));
  }

  void Leer(const TEjercicioComparado& e) {
    codigo = e.Codigo;
    const bool analitica = sel.Analitica();
    TCadenaFiltro f{Igual(QStringLiteral("EJE"), e.Codigo)};
    FiltrarFechasComparadas(f, e, sel.Doble);
    if (!analitica)
      f << TCondicion("(ASITIP<>5 OR ASITIP IS NULL)"_sql);
    else
      FiltrarGrupoAnalitico(f, sel);
    const TConsultaAbierta c(AbrirConsulta(base + (analitica ? 25 : 7), QStringLiteral("CTA,FEC"),
                                           analitica ? QStringLiteral("CTA,FEC,IMPDEB,IMPHAB,TABREP")
                                                     : QStringLiteral("CTA,FEC,DEB,HAB"),
                                           analitica ? 0 : 4, f));
    if (!c) return;
    const TCamposApunteComparado campos(*c.get(), analitica);
    QString anterior;
    bool primera = true;
    const bool detalle = sel.Imprimir && sel.Nivel > 1 && sel.Partida > 0;
    for (c->First(); !c->Eof(); c->Next()) {
      const QString cuenta = CuentaNormalizada(campos.Cuenta->AsString(), sel.DigitosPlan);
      if (primera || cuenta != anterior) {
        primera = false;
        anterior = cuenta;
        coincide = Coincidencias(cuentas, cuenta);
      }
      if (coincide.isEmpty()) continue;
      double debe, haber;
      campos.Importes(reparto, debe, haber);
      const int mes = mensual ? static_cast<int>(campos.Fecha->AsInteger()) / 100 % 100 : 0;
      if (mensual && (mes < 1 || mes > 12)) continue;
      for (const TCoincidencia& k : coincide) {
        const bool deudor = (k.Parte == 1) != k.Negativo;
        const double importe = RedondearImporte(deudor ? debe - haber : haber - debe);
        TImportes& ci = cimporte[k.Parte][k.Linea][k.Prefijo];
        if (mensual) {
          Sumar(ci.v[mes - 1], importe);
          Sumar(ci.v[12], importe);
        } else {
          Sumar(ci.v[0], importe);
        }
        if (detalle && k.Parte == sel.Tipo && k.Linea == sel.Partida) {
          TDetalleCuentaBalance& d = Detalle(cuenta);
          if (mensual) {
            Sumar(d.Importes[mes - 1], importe);
            Sumar(d.Importes[12], importe);
          } else {
            Sumar(d.Importes[columna - 1], importe);
          }
        }
      }
    }
  }

  void Cerrar(int Formato) {
    const int meses = mensual ? 13 : 1;
    const QList<TTotalBalance> totales = TotalesBalance(Formato);
    for (int m = 0; m < meses; ++m) {
      double importe[3][LineasParteBalance + 1] = {};
      for (int p = 1; p <= 2; ++p)
        for (int l = 1; l <= LineasParteBalance; ++l) {
          const QList<TPrefijoBalance>& x = cuentas.Partes[p].at(l);
          for (int k = 0; k < x.size(); ++k) {
            const double v = cimporte[p][l][k].v[m];
            if (x.at(k).Saldo && !(v > 0)) continue;
            importe[p][l] = RedondearImporte(importe[p][l] + v);
          }
        }
      for (const TTotalBalance& t : totales) {
        double s = 0;
        for (int n : t.Sumandos) s = RedondearImporte(s + importe[t.Tipo][n]);
        importe[t.Tipo][t.Par] = s;
      }
      for (int p = 1; p <= 2; ++p)
        for (int l = 1; l <= LineasParteBalance; ++l) datos.Partidas[p][l][mensual ? m : columna - 1] = importe[p][l];
    }
  }

 private:
  struct TImportes {
    double v[13] = {};
  };

  static void Sumar(double& a, double b) { a = RedondearImporte(a + b); }

  TDetalleCuentaBalance& Detalle(const QString& Cuenta) {
    QString clave;
    switch (sel.Nivel) {
      case 2: clave = Cuenta.left(1); break;
      case 3: clave = Cuenta.left(2); break;
      case 4: clave = Cuenta.left(3); break;
      case 5: clave = Cuenta.left(sel.DigitosAuxiliar); break;
      default: clave = Cuenta; break;
    }
    auto it = datos.Detalle.find(clave);
    if (it == datos.Detalle.end()) {
      TDetalleCuentaBalance d;
      d.Clave = clave;
      d.Texto = clave + QLatin1Char(' ') + NombreCuenta(clave);
      it = datos.Detalle.insert(clave, d);
    }
    return *it;
  }

  // The name of a key in the chart file of the printing level.
  QString NombreCuenta(const QString& Clave) {
    const int fichero = FicheroNivel(codigo, sel.Nivel);
    if (!fichero) return QString();
    return NombreCodigoComparativa(base + fichero, sel.Nivel == 6 ? QVariant(Clave) : QVariant(Clave.toLongLong()));
  }

  const TCuentasLineasBalance& cuentas;
  const TSeleccionComparativaBalance& sel;
  const int base;
  const bool mensual;
  const int columna;
  TDatosComparativaBalance& datos;
  QString codigo;
  QList<QList<TImportes>> cimporte[3];
  QList<TCoincidencia> coincide;
  TRepartoAnalitico reparto{sel, base};
};

QList<int> FicherosLectura(const TSeleccionComparativaBalance& s, const QString& Codigo) {
  QList<int> r{7};
  if (s.Analitica()) r << 25 << 44;
  if (s.Imprimir && s.Nivel >= 2 && s.Nivel <= 6) r << FicheroNivel(Codigo, s.Nivel);
  return r;
}

}  // namespace

QList<TPartidaBalance> PartidasBalance(int Formato) {
  const QString guiones(63, QLatin1Char('-'));
  QList<TPartidaBalance> r;
  r.append({1, 0, QStringLiteral("ACTIVO:")});
  r.append({1, 0, guiones});
  r << Parte(Formato, 1);
  r.append({1, 0, QString()});
  r.append({2, 0, QStringLiteral("PATRIMONIO NETO Y PASIVO:")});
  r.append({2, 0, guiones});
  r << Parte(Formato, 2);
  return r;
}

QString TextoPartidaBalance(int Formato, int Tipo, int Par) {
  if (Par == 0) return QString();
  for (const TPartidaBalance& p : Parte(Formato, Tipo))
    if (p.Par == Par) return p.Texto;
  return QString();
}

QList<TTotalBalance> TotalesBalance(int Formato) {
  if (Formato == 3) return Totales(kTotalesNormal);
  QList<TTotalBalance> r;
  for (const TTotalListado& t : Listado(Formato).Totales) {
    TTotalBalance total{t.Numero / 100 + 1, t.Numero % 100, {}};
    for (int c : t.Componentes) total.Sumandos << c % 100;
    r << total;
  }
  return r;
}

TCuentasLineasBalance::TCuentasLineasBalance() {
  for (auto& p : Partes) p = QList<QList<TPrefijoBalance>>(LineasParteBalance + 1);
}

QList<TPrefijoBalance> PrefijosDefinicionBalance(const QString& Cuentas) {
  QList<TPrefijoBalance> r;
  for (QString item : Cuentas.split(QLatin1Char(','))) {
    item = item.trimmed();
    if (item.isEmpty()) continue;
    TPrefijoBalance p;
    if (item.startsWith(QLatin1Char('-'))) {
      p.Negativo = true;
      item = item.mid(1);
    } else if (item.startsWith(QLatin1Char('*'))) {
      p.Saldo = true;
      item = item.mid(1);
    }
    p.Cuenta = item.left(kMaximoPrefijo);
    if (!p.Cuenta.isEmpty()) r.append(p);
  }
  return r;
}

TCuentasLineasBalance AsignarCuentasBalance(int Formato) {
  TCuentasLineasBalance r;
  const int tipo = Formato == 2 ? 16 : Formato == 3 ? 17 : 14;
  for (const TFilaDefinicion& f : LeerTipoLibro(tipo)) {
    const int parte = f.Numero / 100 + 1, linea = f.Numero % 100;
    if (parte < 1 || parte > 2 || linea < 1 || linea > LineasParteBalance) continue;
    r.Partes[parte][linea] = PrefijosDefinicionBalance(f.Cuentas);
  }
  return r;
}

bool ChequearCuentasBalance(const TCuentasLineasBalance& Cuentas, const TEjercicioComparado& Ejercicio, int Doble,
                            int DigitosPlan, QString& Cuenta) {
  TCadenaFiltro f;
  f << Menor(QStringLiteral("CTA"), QStringLiteral("600") + QString(qMax(0, DigitosPlan - 3), QLatin1Char('0')))
    << TCondicion("(CTA>'0' AND CTA<>'' AND CTA IS NOT NULL)"_sql);
  FiltrarFechasComparadas(f, Ejercicio, Doble);
  f << TCondicion("(ASITIP<>5 OR ASITIP IS NULL)"_sql);
  return CuentasCubiertasEjercicio(
      Ejercicio, f, DigitosPlan, [&Cuentas](const QString& c) { return !Coincidencias(Cuentas, c).isEmpty(); }, Cuenta);
}

bool CalcularEjercicioBalance(const TCuentasLineasBalance& Cuentas, const TSeleccionComparativaBalance& Seleccion,
                              const TEjercicioComparado& Ejercicio, int Slot, TDatosComparativaBalance& Datos) {
  if (Slot < 1 || Slot > MaximoEjerciciosComparados) return false;
  for (auto& p : Datos.Partidas)
    for (auto& l : p) l[Slot - 1] = 0;
  return LeerEnEjercicio(Ejercicio, FicherosLectura(Seleccion, Ejercicio.Codigo), [&](int Base) {
    TRecogidaBalance r(Cuentas, Seleccion, Base, false, Slot, Datos);
    r.Leer(Ejercicio);
    r.Cerrar(Seleccion.Formato);
  });
}

void CalcularMesesBalance(const TCuentasLineasBalance& Cuentas, const TSeleccionComparativaBalance& Seleccion,
                          const TEjercicioComparado& Ejercicio, TDatosComparativaBalance& Datos) {
  for (auto& p : Datos.Partidas)
    for (auto& l : p)
      for (double& v : l) v = 0;
  TEjercicioComparado propio = Ejercicio;
  propio.BD.clear();
  TRecogidaBalance r(Cuentas, Seleccion, 0, true, 0, Datos);
  r.Leer(propio);
  r.Cerrar(Seleccion.Formato);
}
