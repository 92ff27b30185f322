#include "analysis/data/ComparativaPerdidas.h"

#include <QHash>

#include "data/Consultas.h"
#include "data/Importes.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/DefinicionesLibro.h"

namespace {

constexpr int kMaximoPrefijo = 12;

// A prefix of a line that an account matches.
struct TCoincidencia {
  int Linea = 0;
  int Prefijo = 0;
  bool Negativo = false;
};

QList<TCoincidencia> Coincidencias(const TCuentasLineasPyG& c, const QString& Cuenta) {
  QList<TCoincidencia> r;
  for (int l = 1; l <= LineasComparativaPyG; ++l) {
    const QList<TPrefijoLinea>& p = c.Lineas.at(l);
    for (int k = 0; k < p.size(); ++k)
      if (!p.at(k).Cuenta.isEmpty() && Cuenta.startsWith(p.at(k).Cuenta)) r.append({l, k, p.at(k).Negativo});
  }
  return r;
}

// The gathering of one pass, yearly (one column) or monthly (13).
class TRecogida {
 public:
  TRecogida(const TCuentasLineasPyG& c, const TSeleccionComparativaPyG& s, int Base, bool Mensual, int Columna,
            TDatosComparativaPyG& d)
      : cuentas(c), sel(s), base(Base), mensual(Mensual), columna(Columna), datos(d) {
    for (int l = 0; l <= LineasComparativaPyG; ++l) cimporte.append(QList<TImportes>(c.Lineas.at(l).size()));
  }

  void Leer(const TEjercicioComparado& e) {
    const bool analitica = sel.Analitica();
    const bool nombre = sel.Nivel == 6;
    TCadenaFiltro f{Igual(QStringLiteral("EJE"), e.Codigo)};
    FiltrarFechasComparadas(f, e, sel.Doble);
    QString campos;
    int fichero = 0, opciones = 0;
    if (!analitica) {
      f << TCondicion("(ASITIP<>4 OR ASITIP IS NULL)"_sql);
      campos = QStringLiteral("CTA,FEC,DEB,HAB");
      fichero = base + 7;
      opciones = 4;
    } else {
      FiltrarGrupoAnalitico(f, sel);
      campos = QStringLiteral("CTA,FEC,IMPDEB,IMPHAB,TABREP");
      fichero = base + 25;
    }
    if (nombre) campos += QStringLiteral(",NOM_415_CTA");
    const TConsultaAbierta c(AbrirConsulta(fichero, QStringLiteral("CTA"), campos, opciones, f));
    if (!c) return;
    const TCamposApunteComparado apunte(*c.get(), analitica);
    const TField* nom = nombre ? c->FieldByName(QStringLiteral("NOM_415_CTA")) : nullptr;
    QString anterior;
    bool primera = true;
    for (c->First(); !c->Eof(); c->Next()) {
      const QString cuenta = CuentaNormalizada(apunte.Cuenta->AsString(), sel.DigitosPlan);
      if (primera || cuenta != anterior) {
        if (!primera) EscribirDetalle(anterior);
        primera = false;
        anterior = cuenta;
        coincide = Coincidencias(cuentas, cuenta);
        gasto = cuenta.startsWith(QLatin1Char('6'));
        nombreCuenta = nom ? nom->AsString().trimmed() : QString();
        for (double& v : detalle) v = 0;
      }
      if (coincide.isEmpty()) continue;
      double debe, haber;
      apunte.Importes(reparto, debe, haber);
      const int mes = mensual ? static_cast<int>(apunte.Fecha->AsInteger()) / 100 % 100 : 0;
      if (mensual && (mes < 1 || mes > 12)) continue;
      for (const TCoincidencia& k : coincide) {
        const double resultado = k.Negativo ? debe - haber : haber - debe;
        const double importe = gasto != k.Negativo ? debe - haber : haber - debe;
        TImportes& ci = cimporte[k.Linea][k.Prefijo];
        if (mensual) {
          Sumar(resultadoMes[k.Linea][mes - 1], resultado);
          Sumar(ci.v[mes - 1], importe);
          Sumar(ci.v[12], importe);
        } else {
          Sumar(resultadoMes[k.Linea][0], resultado);
          Sumar(ci.v[0], importe);
        }
        if (sel.Imprimir && sel.Nivel > 1 && k.Linea == sel.Partida) {
          Sumar(detalle[mensual ? mes - 1 : columna - 1], importe);
          if (mensual) Sumar(detalle[12], importe);
        }
      }
    }
    if (!primera) EscribirDetalle(anterior);
  }

  // The lines' amounts: the sums of their prefixes, then the subtotals
  // from the result sums.
  void Cerrar() {
    const int meses = mensual ? 13 : 1;
    if (mensual)
      for (int l = 1; l <= LineasComparativaPyG; ++l) {
        double t = 0;
        for (int m = 0; m < 12; ++m) t = RedondearImporte(t + resultadoMes[l][m]);
        resultadoMes[l][12] = t;
      }
    for (int m = 0; m < meses; ++m) {
      double importe[LineasComparativaPyG + 1] = {};
      for (int l = 1; l <= LineasComparativaPyG; ++l)
        for (const TImportes& ci : cimporte.at(l)) importe[l] = RedondearImporte(importe[l] + ci.v[m]);
      for (const auto& [linea, sumandos] : SubtotalesPyG(sel.Formato)) {
        double t = 0;
        for (int s : sumandos) t = RedondearImporte(t + resultadoMes[s][m]);
        resultadoMes[linea][m] = t;
        importe[linea] = t;
      }
      for (int l = 1; l <= LineasComparativaPyG; ++l) datos.Partidas[l][mensual ? m : columna - 1] = importe[l];
    }
  }

 private:
  struct TImportes {
    double v[13] = {};
  };

  static void Sumar(double& a, double b) { a = RedondearImporte(a + b); }

  void EscribirDetalle(const QString& Cuenta) {
    if (!sel.Imprimir || sel.Nivel <= 1 || sel.Partida < 1 || sel.Partida > LineasComparativaPyG) return;
    bool hay = false;
    for (double v : detalle) hay |= v != 0;
    if (!hay) return;
    QString clave;
    int fichero = 0;
    switch (sel.Nivel) {
      case 2: clave = Cuenta.left(1); fichero = 411; break;
      case 3: clave = Cuenta.left(2); fichero = 412; break;
      case 4: clave = Cuenta.left(3); fichero = 413; break;
      case 5: clave = Cuenta.left(sel.DigitosAuxiliar); fichero = 449; break;
      default: clave = Cuenta; break;
    }
    auto it = datos.Detalle.find(clave);
    if (it == datos.Detalle.end()) {
      TDetalleCuentaPyG d;
      d.Clave = clave;
      d.Texto = clave + QLatin1Char(' ') + (fichero ? NombreCodigoComparativa(base + fichero, clave.toLongLong()) : nombreCuenta);
      it = datos.Detalle.insert(clave, d);
    }
    for (int m = 0; m < 13; ++m) Sumar(it->Importes[m], detalle[m]);
  }

  const TCuentasLineasPyG& cuentas;
  const TSeleccionComparativaPyG& sel;
  const int base;
  const bool mensual;
  const int columna;
  TDatosComparativaPyG& datos;
  QList<QList<TImportes>> cimporte;
  double resultadoMes[LineasComparativaPyG + 1][13] = {};
  double detalle[13] = {};
  QList<TCoincidencia> coincide;
  bool gasto = false;
  QString nombreCuenta;
  TRepartoAnalitico reparto{sel, base};
};

QList<int> FicherosLectura(const TSeleccionComparativaPyG& s) {
  QList<int> r{7, 415};
  if (s.Analitica()) r << 25 << 44;
  if (s.Imprimir && s.Nivel >= 2 && s.Nivel <= 5) r << (s.Nivel == 2 ? 411 : s.Nivel == 3 ? 412 : s.Nivel == 4 ? 413 : 449);
  return r;
}

}  // namespace

QList<TPrefijoLinea> PrefijosDefinicionPyG(const QString& Cuentas) {
  QList<TPrefijoLinea> r;
  for (QString item : Cuentas.split(QLatin1Char(','))) {
    item = item.trimmed();
    if (item.isEmpty()) continue;
    TPrefijoLinea p;
    if (item.startsWith(QLatin1Char('-'))) {
      p.Negativo = true;
      item = item.mid(1);
    }
    p.Cuenta = item.left(kMaximoPrefijo);
    r.append(p);
  }
  return r;
}

TCuentasLineasPyG AsignarCuentasPyG(int Formato) {
  TCuentasLineasPyG r;
  for (const TFilaDefinicion& f : LeerTipoLibro(Formato == 2 ? 15 : 13))
    if (f.Numero >= 1 && f.Numero <= LineasComparativaPyG) r.Lineas[f.Numero] = PrefijosDefinicionPyG(f.Cuentas);
  return r;
}

bool ChequearCuentasPyG(const TCuentasLineasPyG& Cuentas, const TEjercicioComparado& Ejercicio, int Doble,
                        int DigitosPlan, QString& Cuenta) {
  const int resto = qMax(0, DigitosPlan - 3);
  TCadenaFiltro f;
  f << MayorIgual(QStringLiteral("CTA"), QStringLiteral("600") + QString(resto, QLatin1Char('0')))
    << MenorIgual(QStringLiteral("CTA"), QStringLiteral("799") + QString(resto, QLatin1Char('9')));
  FiltrarFechasComparadas(f, Ejercicio, Doble);
  return CuentasCubiertasEjercicio(
      Ejercicio, f, DigitosPlan, [&Cuentas](const QString& c) { return !Coincidencias(Cuentas, c).isEmpty(); }, Cuenta);
}

bool CalcularEjercicioPyG(const TCuentasLineasPyG& Cuentas, const TSeleccionComparativaPyG& Seleccion,
                          const TEjercicioComparado& Ejercicio, int Slot, TDatosComparativaPyG& Datos) {
  if (Slot < 1 || Slot > MaximoEjerciciosComparados) return false;
  for (int l = 0; l <= LineasComparativaPyG; ++l) Datos.Partidas[l][Slot - 1] = 0;
  return LeerEnEjercicio(Ejercicio, FicherosLectura(Seleccion), [&](int Base) {
    TRecogida r(Cuentas, Seleccion, Base, false, Slot, Datos);
    r.Leer(Ejercicio);
    r.Cerrar();
  });
}

void CalcularMesesPyG(const TCuentasLineasPyG& Cuentas, const TSeleccionComparativaPyG& Seleccion,
                      const TEjercicioComparado& Ejercicio, TDatosComparativaPyG& Datos) {
  for (auto& l : Datos.Partidas)
    for (double& v : l) v = 0;
  TEjercicioComparado propio = Ejercicio;
  propio.BD.clear();
  TRecogida r(Cuentas, Seleccion, 0, true, 0, Datos);
  r.Leer(propio);
  r.Cerrar();
}

QList<std::pair<int, QList<int>>> SubtotalesPyG(int Formato) {
  if (Formato == 2)
    return {{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23}},
            {25, {24, 13}},
            {29, {26, 27, 28}},
            {18, {25, 14, 15, 16, 17, 29}},
            {19, {12, 18}},
            {21, {19, 20}}};
  return {{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22}},
          {24, {23, 13}},
          {28, {27, 25, 26}},
          {18, {24, 14, 15, 16, 17, 28}},
          {19, {12, 18}},
          {21, {19, 20}}};
}

QList<int> OrdenPartidasPyG(int Formato) {
  if (Formato == 2)
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 23, 22, 12, 25, 24, 13, 14, 15, 16, 17, 29, 26, 27, 28, 18, 19, 20, 21};
  return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 12, 24, 23, 13, 14, 15, 16, 17, 28, 27, 25, 26, 18, 19, 20, 21};
}

QString TextoPartidaPyG(int Formato, int Linea) {
  static const char* const comunes[] = {
      "",
      "1. Importe neto de la cifra de negocios",
      "2. Variación de existencias",
      "3. Trabajos realizados por la empresa para su activo",
      "4. Aprovisionamientos",
      "5. Otros ingresos de explotación",
      "6. Gastos de personal",
      "7. Otros gastos de explotación",
      "8. Amortización del inmovilizado",
      "9. Imputación de subvenciones de inmovilizado no financiero y otras",
      "10. Excesos de provisiones",
      "11. Deterioro y resultado por enajenaciones del inmovilizado",
      "A) RESULTADO DE EXPLOTACION",
      "  b) Otros ingresos financieros"};
  static const QHash<int, const char*> pymes = {
      {14, "14. Gastos financieros"},
      {15, "15. Variación de valor razonable en instrumentos financieros"},
      {16, "16. Diferencias de cambio"},
      {17, "17. Deterioro y resultado por enajenaciones de instrumentos financieros"},
      {18, "B) RESULTADO FINANCIERO"},
      {19, "C) RESULTADO ANTES DE IMPUESTOS"},
      {20, "19. Impuesto sobre beneficios"},
      {21, "D) RESULTADO DEL EJERCICIO"},
      {22, "12. Otros resultados"},
      {23, "  a) Imputación de subvenciones, donaciones y legados de carácter financiero"},
      {24, "13. Ingresos financieros"},
      {25, "  b) Ingresos financieros derivados de convenios de acreedores"},
      {26, "  c) Resto de ingresos y gastos"},
      {27, "  a) Incorporación al activo de gastos financieros"},
      {28, "18. Otros ingresos y gastos de carácter financiero"}};
  static const QHash<int, const char*> abreviado = {
      {14, "15. Gastos financieros"},
      {15, "16. Variación de valor razonable en instrumentos financieros"},
      {16, "17. Diferencias de cambio"},
      {17, "18. Deterioro y resultado por enajenaciones de instrumentos financieros"},
      {18, "B) RESULTADO FINANCIERO"},
      {19, "C) RESULTADO ANTES DE IMPUESTOS"},
      {20, "20. Impuesto sobre beneficios"},
      {21, "D) RESULTADO DEL EJERCICIO"},
      {22, "13. Otros resultados"},
      {23, "12. Diferencia negativa de combinaciones de negocio"},
      {24, "  a) Imputación de subvenciones, donaciones y legados de carácter financiero"},
      {25, "14. Ingresos financieros"},
      {26, "  a) Incorporación al activo de gastos financieros"},
      {27, "  b) Ingresos financieros derivados de convenios de acreedores"},
      {28, "  c) Resto de ingresos y gastos"},
      {29, "19. Otros ingresos y gastos de carácter financiero"}};
  if (Linea >= 1 && Linea <= 13) return QString::fromUtf8(comunes[Linea]);
  const QHash<int, const char*>& t = Formato == 2 ? abreviado : pymes;
  const auto it = t.find(Linea);
  return it == t.end() ? QString() : QString::fromUtf8(*it);
}
