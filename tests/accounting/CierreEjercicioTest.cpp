// The year-end entries on the local engine and Firebird, over the tiny
// company's year 2024: the stock regularisation, the profit and loss, the
// closing and the opening of 2025 to the cent in every file they write;
// the checks before saving, regenerating and deleting, the D ledger, a
// cancelled calculation, the chart change of 2008, the stock cases, and a
// write refused at the last line that leaves everything as it was.

#include "ContabilizacionPrueba.h"
#include "accounting/CierreEjercicio.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "support/ConflictoOtroPuesto.h"
#include "support/EmpresaPequena.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"

namespace {

using namespace contabilizacion_prueba;

// Lists compared as one text, so that a failure shows them.
std::string T(const QStringList& l) { return l.join(QStringLiteral(" / ")).toStdString(); }
std::string T(const QString& s) { return s.toStdString(); }

struct TApunte {
  const char* Cuenta;
  double Debe;
  double Haber;
};

class CierreEjercicio : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    FijarReloj(RelojEmpresaPequena());
    tablas_catalogo::CrearTablas(*bd, QStringLiteral("EMP1"), {4, 16, 21, 22, 23, 24, 404, 410});
    if (HasFatalFailure()) return;
    LlenarEmpresaPequena([this](int f, const QVariantMap& fila) { Fila(f, fila); });
    ParametrosActual().Reiniciar();
    ParametrosActual().SerieAutomatica = QStringLiteral("AUT");
    ParametrosActual().DigitosPlan = 8;
    ReiniciarPeriodos();
    Mensajes().Limpiar();
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    Mensajes().Limpiar();
    Contabilizacion::TearDown();
  }

  void Fila(int f, const QVariantMap& fila) { Insertar(f, fila.keys(), fila.values()); }
  // A straight write; the periods are read again afterwards.
  void Sql(const QString& s, const QVariantList& v = {}) {
    bd->Conexion()->Ejecutar(s, v);
    InicializarPeriodosLeidos();
  }

  // An entry written straight, its header and lines.
  void Asiento(const char* eje, const char* ser, int cod, int fec, const QList<TApunte>& lineas,
               const char* dob = "") {
    Fila(6, {{"EJE", eje}, {"SER", ser}, {"COD", cod}, {"FEC", fec}, {"DOB", dob}});
    int lin = 0;
    for (const TApunte& l : lineas)
      Fila(7, {{"EJE", eje}, {"SER", ser}, {"COD", cod}, {"LIN", ++lin}, {"FEC", fec}, {"CTA", l.Cuenta},
               {"DEB", l.Debe}, {"HAB", l.Haber}, {"DOB", dob}});
  }
  // The ordinary entries of 2024 and the stock values of 30000000.
  void Ejemplo() {
    Asiento("2024", "A", 1, 20240101, {{"57200001", 10000, 0}, {"10000000", 0, 10000}});
    Asiento("2024", "A", 2, 20240315, {{"60000000", 3000, 0}, {"40000001", 0, 3000}});
    Asiento("2024", "A", 3, 20240520, {{"43000001", 5000, 0}, {"70000000", 0, 5000}});
    Asiento("2024", "A", 4, 20240630, {{"40000001", 3000, 0}, {"57200001", 0, 3000}});
    Asiento("2024", "A", 5, 20240731, {{"57200001", 4000, 0}, {"43000001", 0, 4000}});
    Asiento("2024", "A", 6, 20240910, {{"62900000", 500, 0}, {"57200001", 0, 500}});
    Existencias("30000000", 0, 800);
  }
  void Existencias(const char* sub, double inicial, double final_) {
    Sql(QStringLiteral("DELETE FROM \"%1\" WHERE SUB = ?").arg(Tabla(16)), {QString::fromLatin1(sub)});
    Fila(16, {{"SUB", sub}, {"EJE", "2024"}, {"EXI0", inicial}, {"EXI13", final_}});
  }

  static TPeriodosLeidos Periodo(const char* codigo) {
    EXPECT_TRUE(LeerPeriodo(QString::fromLatin1(codigo)));
    return PeriodoActual();
  }
  TDatosCierre Datos(TAsientoFinal t, const char* per, bool doble = false) {
    TDatosCierre d;
    d.Tipo = t;
    d.Periodo = QString::fromLatin1(per);
    d.Doble = doble;
    d.SerieAutomatica = ParametrosActual().SerieAutomatica;
    d.GenericaGasto = genericaGasto;
    d.GenericaIngreso = genericaIngreso;
    return d;
  }
  // Saves the entry as the screen does after its checks: under the series
  // and number the period keeps. "SER/DOC", or the refusal.
  QString Generar(TAsientoFinal t, const char* per, const TAsientoCierre& a, bool doble = false) {
    const TDatosCierre d = Datos(t, per, doble);
    QString serie, error;
    int documento = 0;
    SerieDocumentoCierre(d, serie, documento);
    if (!GenerarAsientoCierre(d, a, serie, documento, error)) return QStringLiteral("error: ") + error;
    return serie + '/' + QString::number(documento);
  }
  QString Borrar(TAsientoFinal t, const char* per, bool doble = false) {
    const TDatosCierre d = Datos(t, per, doble);
    QString serie, error;
    int documento = 0;
    SerieDocumentoCierre(d, serie, documento);
    if (!BorrarAsientoCierre(d, serie, documento, error)) return QStringLiteral("error: ") + error;
    return QStringLiteral("borrado");
  }

  // Working lines as "CTA D|H cents".
  static QStringList Lineas(const TAsientoCierre& a) {
    QStringList r;
    for (const TLineaCierre& l : a.Lineas)
      r << QStringLiteral("%1 %2 %3").arg(l.Cuenta).arg(std::llround(l.Debe * 100)).arg(std::llround(l.Haber * 100));
    return r;
  }
  // The header: "FEC|DES|ASITIP|TIPINT|DEB|HAB|DOB"; empty when none.
  QString Cabecera(const char* eje, const char* ser, int cod) {
    const QVariantList f =
        bd->Conexion()
            ->Ejecutar(QStringLiteral("SELECT FEC, DES, ASITIP, TIPINT, DEB, HAB, DOB FROM \"%1\" WHERE EJE=? AND "
                                      "SER=? AND COD=?")
                           .arg(Tabla(6)),
                       {QString::fromLatin1(eje), QString::fromLatin1(ser), cod})
            .Filas.value(0);
    if (f.isEmpty()) return QString();
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(f[0].toInt())
        .arg(f[1].toString().trimmed())
        .arg(f[2].toInt())
        .arg(f[3].toInt())
        .arg(Centimos(f[4]))
        .arg(Centimos(f[5]))
        .arg(f[6].toString().trimmed());
  }
  // The lines: "LIN CTA D|H cents CONTRA ASITIP DES FEC DOB".
  QStringList Apuntes(const char* eje, const char* ser, int cod) {
    QStringList r;
    for (const QVariantList& f :
         bd->Conexion()
             ->Ejecutar(QStringLiteral("SELECT LIN, CTA, DEB, HAB, CONTRA, ASITIP, DES, FEC, DOB FROM \"%1\" WHERE "
                                       "EJE=? AND SER=? AND COD=? ORDER BY LIN")
                            .arg(Tabla(7)),
                        {QString::fromLatin1(eje), QString::fromLatin1(ser), cod})
             .Filas) {
      const qint64 d = Centimos(f[2]), h = Centimos(f[3]);
      r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
               .arg(f[0].toInt())
               .arg(f[1].toString().trimmed(), d != 0 ? QStringLiteral("D %1").arg(d) : QStringLiteral("H %1").arg(h),
                    f[4].toString().trimmed())
               .arg(f[5].toInt())
               .arg(f[6].toString().trimmed())
               .arg(f[7].toInt())
               .arg(f[8].toString().trimmed());
    }
    return r;
  }
  // Rows of an entry-line file: "TIP|PER|CTA|SALDEU|SALACR" in cents.
  QStringList Almacenadas(int f) {
    QStringList r;
    if (f == 24) {
      for (const QVariantList& x : Filas(24, "EJE,CTA,SALINI,SALFIN", "EJE,CTA"))
        r << QStringLiteral("%1|%2|%3|%4")
                 .arg(x[0].toString().trimmed(), x[1].toString().trimmed())
                 .arg(Centimos(x[2]))
                 .arg(Centimos(x[3]));
      return r;
    }
    for (const QVariantList& x : Filas(f, "TIP,PER,CTA,SALDEU,SALACR", "TIP,PER,CTA"))
      r << QStringLiteral("%1|%2|%3|%4|%5")
               .arg(x[0].toString().trimmed(), x[1].toString().trimmed(), x[2].toString().trimmed())
               .arg(Centimos(x[3]))
               .arg(Centimos(x[4]));
    return r;
  }
  // Columns of a period record, as text joined by "|" (a blank shown as "_").
  QString ColumnasPeriodo(const char* per, const char* columnas) {
    const QVariantList f = bd->Conexion()
                               ->Ejecutar(QStringLiteral("SELECT %1 FROM \"%2\" WHERE COD=?")
                                              .arg(QString::fromLatin1(columnas), Tabla(20)),
                                          {QString::fromLatin1(per)})
                               .Filas.value(0);
    QStringList r;
    for (const QVariant& v : f) {
      QString t = v.toString();
      if (t == QLatin1String(" ")) t = QStringLiteral("_");
      r << (t.isNull() ? QString() : t.trimmed().isEmpty() && !t.isEmpty() ? t : t.trimmed());
    }
    return r.join('|');
  }
  // Every row of every file a generation touches, to compare before and after.
  QStringList Estado() {
    QStringList t = Todo();
    for (int f : {16, 20, 21, 22, 23, 24, 410})
      for (const QVariantList& fila : Filas(f, "*", "1")) {
        QStringList v;
        for (const QVariant& x : fila) v << x.toString();
        t << QString::number(f) + ":" + v.join('|');
      }
    return t;
  }
  // The balance of every subaccount of groups 6 and 7, in cents.
  QMap<QString, qint64> SaldosResultados() {
    QMap<QString, qint64> r;
    for (const QVariantList& f : Filas(7, "CTA,DEB,HAB", "CTA"))
      if (f[0].toString().startsWith('6') || f[0].toString().startsWith('7'))
        r[f[0].toString().trimmed()] += Centimos(f[1]) - Centimos(f[2]);
    return r;
  }

  QString genericaGasto;
  QString genericaIngreso;
};

// The four steps of the year, every column they write, to the cent.
TEST_P(CierreEjercicio, ElAnoDeLaEmpresaPequenaDePrincipioAFin) {
  Ejemplo();
  Fila(410, {{"EJE", "2024"}, {"DOC", 2}, {"CAS", "11000"}});
  Fila(410, {{"EJE", "2024"}, {"DOC", 3}, {"CAS", "11000"}});
  Fila(410, {{"EJE", "2024"}, {"DOC", 7}, {"CAS", "12000"}});
  Fila(410, {{"EJE", "2024"}, {"DOC", 8}, {"CAS", "11000"}});
  Fila(410, {{"EJE", "2025"}, {"DOC", 4}, {"CAS", "11000"}});

  // Step 1: the stock.
  const TAsientoCierre existencias = CalcularExistencias(Periodo("2024"));
  EXPECT_EQ(T(Lineas(existencias)), T(QStringList{"30000000 0 80000"}));
  QString m1, m2;
  EXPECT_EQ(ComprobarAsientoCierre(Datos(TAsientoFinal::Existencias, "2024"), existencias, m1, m2), ccCorrecto);
  EXPECT_EQ(Generar(TAsientoFinal::Existencias, "2024", existencias), "AUT/1");
  EXPECT_EQ(Cabecera("2024", "AUT", 1), "20241231|Regularización de Existencias|4|6|0|0|");
  EXPECT_EQ(T(Apuntes("2024", "AUT", 1)), T((QStringList{"1 30000000 D 80000  0 Regularización de Existencias 20241231 ",
                         "2 61000000 H 80000 30000000 0 Regularización de Existencias 20241231 "})));
  EXPECT_EQ(T(Almacenadas(24)), T(QStringList{"2024|30000000|0|80000"}));
  EXPECT_EQ(ColumnasPeriodo("2024", "SEREXI,DOCEXI"), "AUT|1");

  // Step 2: profit and loss.
  const TAsientoCierre pyg = CalcularPerdidasGanancias(Periodo("2024"), false, 8, QStringLiteral("12900000"));
  EXPECT_EQ(T(Lineas(pyg)), T((QStringList{"12900000 0 230000", "60000000 0 300000", "61000000 0 -80000",
                                      "62900000 0 50000", "70000000 500000 0"})));
  EXPECT_EQ(pyg.Lineas.value(0).Nombre, QStringLiteral("Resultado del ejercicio"));
  EXPECT_EQ(pyg.Lineas.value(1).Nombre, QStringLiteral("Compras de mercaderías"));
  EXPECT_EQ(std::llround(pyg.TotalDebe * 100), 500000);
  EXPECT_EQ(std::llround(pyg.TotalHaber * 100), 500000);
  EXPECT_EQ(pyg.Descuadre(), 0.0);
  EXPECT_FALSE(pyg.Cancelado);
  EXPECT_EQ(ComprobarAsientoCierre(Datos(TAsientoFinal::PerdidasGanancias, "2024"), pyg, m1, m2), ccCorrecto);
  EXPECT_EQ(Generar(TAsientoFinal::PerdidasGanancias, "2024", pyg), "AUT/2");
  EXPECT_EQ(Cabecera("2024", "AUT", 2), "20241231|Pérdidas y Ganancias|4|5|500000|500000|");
  EXPECT_EQ(T(Apuntes("2024", "AUT", 2)), T((QStringList{"1 12900000 H 230000  4 Pérdidas y Ganancias 20241231 ",
                                                    "2 60000000 H 300000  4 Pérdidas y Ganancias 20241231 ",
                                                    "3 61000000 H -80000  4 Pérdidas y Ganancias 20241231 ",
                                                    "4 62900000 H 50000  4 Pérdidas y Ganancias 20241231 ",
                                                    "5 70000000 D 500000  4 Pérdidas y Ganancias 20241231 "})));
  EXPECT_EQ(T(Almacenadas(23)), T((QStringList{"0|2024|12900000|0|230000", "0|2024|60000000|0|300000",
                                          "0|2024|61000000|0|-80000", "0|2024|62900000|0|50000",
                                          "0|2024|70000000|500000|0"})));
  EXPECT_EQ(ColumnasPeriodo("2024", "SERPER,DOCPER"), "AUT|2");
  const QMap<QString, qint64> saldos = SaldosResultados();
  EXPECT_EQ(saldos.size(), 4);
  for (auto it = saldos.cbegin(); it != saldos.cend(); ++it) EXPECT_EQ(it.value(), 0) << it.key().toStdString();

  // Step 3: the closing.
  const TAsientoCierre cierre = CalcularCierre(Periodo("2024"), false, 8);
  EXPECT_EQ(T(Lineas(cierre)), T((QStringList{"10000000 1000000 0", "12900000 230000 0", "30000000 0 80000",
                                         "43000001 0 100000", "57200001 0 1050000"})));
  EXPECT_EQ(std::llround(cierre.TotalDebe * 100), 1230000);
  EXPECT_EQ(std::llround(cierre.TotalHaber * 100), 1230000);
  EXPECT_EQ(Generar(TAsientoFinal::Cierre, "2024", cierre), "AUT/3");
  EXPECT_EQ(Cabecera("2024", "AUT", 3), "20241231|Cierre del Ejercicio|5|4|1230000|1230000|");
  EXPECT_EQ(T(Apuntes("2024", "AUT", 3)), T((QStringList{"1 10000000 D 1000000  5 Cierre del Ejercicio 20241231 ",
                                                    "2 12900000 D 230000  5 Cierre del Ejercicio 20241231 ",
                                                    "3 30000000 H 80000  5 Cierre del Ejercicio 20241231 ",
                                                    "4 43000001 H 100000  5 Cierre del Ejercicio 20241231 ",
                                                    "5 57200001 H 1050000  5 Cierre del Ejercicio 20241231 "})));
  EXPECT_EQ(T(Almacenadas(22)), T((QStringList{"0|2024|10000000|1000000|0", "0|2024|12900000|230000|0",
                                          "0|2024|30000000|0|80000", "0|2024|43000001|0|100000",
                                          "0|2024|57200001|0|1050000"})));
  EXPECT_EQ(ColumnasPeriodo("2024", "SERCIE,DOCCIE,CER"), "AUT|3|*");
  QStringList documentos;
  for (const QVariantList& f : Filas(410, "EJE,DOC", "EJE,DOC"))
    documentos << f[0].toString().trimmed() + '/' + f[1].toString();
  EXPECT_EQ(T(documentos), T((QStringList{"2024/2", "2024/8", "2025/4"})));
  // The cache was dropped: the period reads closed.
  EXPECT_TRUE(Periodo("2024").Cerrado);

  // Step 4: the opening of 2025.
  TAperturaCalculada resultado = TAperturaCalculada::SinAnterior;
  const TAsientoCierre apertura = CalcularApertura(*a, Periodo("2025"), false, resultado);
  EXPECT_EQ(resultado, TAperturaCalculada::Calculada);
  EXPECT_EQ(T(Lineas(apertura)), T((QStringList{"10000000 0 1000000", "12900000 0 230000", "30000000 80000 0",
                                           "43000001 100000 0", "57200001 1050000 0"})));
  EXPECT_EQ(apertura.Lineas.value(0).Nombre, QStringLiteral("Capital social"));
  EXPECT_EQ(ComprobarAsientoCierre(Datos(TAsientoFinal::Apertura, "2025"), apertura, m1, m2), ccCorrecto);
  EXPECT_EQ(Generar(TAsientoFinal::Apertura, "2025", apertura), "AUT/1");
  EXPECT_EQ(Cabecera("2025", "AUT", 1), "20250101|Apertura del Ejercicio|3|3|1230000|1230000|");
  EXPECT_EQ(T(Apuntes("2025", "AUT", 1)), T((QStringList{"1 10000000 H 1000000  3 Apertura del Ejercicio 20250101 ",
                                                    "2 12900000 H 230000  3 Apertura del Ejercicio 20250101 ",
                                                    "3 30000000 D 80000  3 Apertura del Ejercicio 20250101 ",
                                                    "4 43000001 D 100000  3 Apertura del Ejercicio 20250101 ",
                                                    "5 57200001 D 1050000  3 Apertura del Ejercicio 20250101 "})));
  EXPECT_EQ(T(Almacenadas(21)), T((QStringList{"0|2025|10000000|0|1000000", "0|2025|12900000|0|230000",
                                          "0|2025|30000000|80000|0", "0|2025|43000001|100000|0",
                                          "0|2025|57200001|1050000|0"})));
  EXPECT_EQ(ColumnasPeriodo("2025", "SERAPE,DOCAPE,CER"), "AUT|1|");
  // The other columns of the period records are as they were.
  EXPECT_EQ(ColumnasPeriodo("2024", "NOM,INI,FIN,MES,MON"), "Ejercicio 2024|20240101|20241231||2");
  EXPECT_EQ(ColumnasPeriodo("2025", "NOM,INI,FIN,ANT,MON"), "Ejercicio 2025|20250101|20251231|2024|2");
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

// Closing before the profit and loss: unbalanced by the year's result, and
// the checks ask before saving; a closed period refuses every kind.
TEST_P(CierreEjercicio, ComprobacionesAntesDeGrabar) {
  Ejemplo();
  const TAsientoCierre cierre = CalcularCierre(Periodo("2024"), false, 8);
  EXPECT_EQ(std::llround(cierre.TotalDebe * 100), 1000000);
  EXPECT_EQ(std::llround(cierre.TotalHaber * 100), 1150000);
  QString m1, m2;
  EXPECT_EQ(ComprobarAsientoCierre(Datos(TAsientoFinal::Cierre, "2024"), cierre, m1, m2), ccDescuadrado);
  EXPECT_EQ(m1 + '|' + m2, "El asiento de Cierre está descuadrado|¿Está seguro que desea grabarlo?");
  TAsientoCierre descuadrada;
  descuadrada.Lineas = {{"60000000", "", 0.0, 10.0}};
  descuadrada.Totalizar();
  EXPECT_EQ(ComprobarAsientoCierre(Datos(TAsientoFinal::PerdidasGanancias, "2024"), descuadrada, m1, m2),
            ccDescuadrado);
  EXPECT_EQ(m1, "El asiento de Perdidas y Ganancias está descuadrado");

  struct TCaso {
    TAsientoFinal tipo;
    const char* periodo;
    const char* mes;
    const char* serie;
    bool vacio;
    const char* texto;
  };
  const TCaso casos[] = {
      {TAsientoFinal::PerdidasGanancias, "2024", "", "AUT", true, "El asiento de Pérdidas y Ganancias no tiene apuntes|"},
      {TAsientoFinal::Apertura, "2025", "", "AUT", true, "El asiento de Apertura no tiene apuntes|"},
      {TAsientoFinal::Cierre, "2024", "", "", false,
       "No se ha definido la serie para contabilizar procesos automáticos|"},
      {TAsientoFinal::Cierre, "2024", "           *", "AUT", false,
       "La modificación de datos del mes de Diciembre está bloqueada|"},
      {TAsientoFinal::Existencias, "2024", "           *", "AUT", false,
       "La modificación de datos del mes de Diciembre está bloqueada|"},
      // The opening is dated the first day: January counts, not December.
      {TAsientoFinal::Apertura, "2025", "           *", "AUT", false, ""},
      {TAsientoFinal::Apertura, "2025", "*", "AUT", false,
       "La modificación de datos del mes de Enero está bloqueada|"},
            // A year not created yet: where one is created.
      {TAsientoFinal::Existencias, "2099", "", "AUT", false,
       "Periodo contable inexistente|Puede crearlo en Plan de Cuentas > Ficheros > Periodos Contables"},
      {TAsientoFinal::Apertura, "2099", "", "AUT", false,
       "Periodo contable inexistente|Puede crearlo en Plan de Cuentas > Ficheros > Periodos Contables"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.texto);
    Sql(QStringLiteral("UPDATE \"%1\" SET MES = ? WHERE COD = ?").arg(Tabla(20)),
        {QString::fromLatin1(c.mes), QString::fromLatin1(c.periodo)});
    TDatosCierre d = Datos(c.tipo, c.periodo);
    d.SerieAutomatica = QString::fromLatin1(c.serie);
    TAsientoCierre asiento;
    if (!c.vacio) asiento = cierre;
    asiento.Totalizar();
    if (!c.vacio) asiento.TotalHaber = asiento.TotalDebe;
    const TComprobacionCierre r = ComprobarAsientoCierre(d, asiento, m1, m2);
    EXPECT_EQ(r, *c.texto ? ccRechazado : ccCorrecto);
    EXPECT_EQ(*c.texto ? m1 + '|' + m2 : QString(), QString::fromUtf8(c.texto));
    Sql(QStringLiteral("UPDATE \"%1\" SET MES = '' WHERE COD = ?").arg(Tabla(20)), {QString::fromLatin1(c.periodo)});
  }
}

// After the closing, no kind saves or deletes for the period: the checks
// refuse and the generation itself changes nothing.
TEST_P(CierreEjercicio, ElPeriodoCerradoNoAdmiteCambios) {
  Ejemplo();
  ASSERT_EQ(Generar(TAsientoFinal::Existencias, "2024", CalcularExistencias(Periodo("2024"))), "AUT/1");
  ASSERT_EQ(Generar(TAsientoFinal::PerdidasGanancias, "2024",
                    CalcularPerdidasGanancias(Periodo("2024"), false, 8, QStringLiteral("12900000"))),
            "AUT/2");
  ASSERT_EQ(Generar(TAsientoFinal::Cierre, "2024", CalcularCierre(Periodo("2024"), false, 8)), "AUT/3");
  const QStringList antes = Estado();
  for (TAsientoFinal t : {TAsientoFinal::Apertura, TAsientoFinal::PerdidasGanancias, TAsientoFinal::Cierre,
                          TAsientoFinal::Existencias}) {
    SCOPED_TRACE(int(t));
    QString m1, m2;
    EXPECT_FALSE(PeriodoModificableCierre(Datos(t, "2024"), m1, m2));
    EXPECT_EQ(m1 + '|' + m2, "El periodo contable está cerrado|No es posible realizar ninguna modificación");
    TAsientoCierre una;
    una.Lineas = {{"57200001", "", 1.0, 0.0}, {"10000000", "", 0.0, 1.0}};
    una.Totalizar();
    EXPECT_TRUE(Generar(t, "2024", una).startsWith("error: "));
    EXPECT_TRUE(Borrar(t, "2024").startsWith("error: "));
  }
  EXPECT_EQ(Estado(), antes);
}

// Regenerating keeps the series and number; deleting leaves a blank series
// and 0, and the next generation takes the next free number.
TEST_P(CierreEjercicio, RegenerarYBorrarPerdidasGanancias) {
  Ejemplo();
  TAsientoCierre pyg = CalcularPerdidasGanancias(Periodo("2024"), false, 8, QStringLiteral("12900000"));
  ASSERT_EQ(Generar(TAsientoFinal::PerdidasGanancias, "2024", pyg), "AUT/1");
  // A working line changed by the user.
  pyg.Lineas[1].Haber = 2900.0;
  pyg.Lineas[0].Haber = 1600.0;
  pyg.Totalizar();
  EXPECT_EQ(Generar(TAsientoFinal::PerdidasGanancias, "2024", pyg), "AUT/1");
  EXPECT_EQ(Apuntes("2024", "AUT", 1).size(), 4);
  EXPECT_EQ(T(Apuntes("2024", "AUT", 1).value(0)), T("1 12900000 H 160000  4 Pérdidas y Ganancias 20241231 "));
  EXPECT_EQ(T(Almacenadas(23).value(1)), T("0|2024|60000000|0|290000"));
  EXPECT_EQ(Filas(6, "COUNT(*)", "1").value(0).value(0).toInt(), 7);

  EXPECT_EQ(Borrar(TAsientoFinal::PerdidasGanancias, "2024"), "borrado");
  EXPECT_EQ(Cabecera("2024", "AUT", 1), QString());
  EXPECT_EQ(T(Apuntes("2024", "AUT", 1)), T(QStringList{}));
  EXPECT_EQ(T(Almacenadas(23)), T(QStringList{}));
  EXPECT_EQ(ColumnasPeriodo("2024", "SERPER,DOCPER"), "_|0");
  EXPECT_EQ(Filas(6, "COUNT(*)", "1").value(0).value(0).toInt(), 6);

  EXPECT_EQ(Generar(TAsientoFinal::PerdidasGanancias, "2024", pyg), "AUT/1");
  EXPECT_EQ(Borrar(TAsientoFinal::PerdidasGanancias, "2024"), "borrado");
  // A hand entry takes number 1 in between: the next generation takes 2.
  Asiento("2024", "AUT", 1, 20240401, {{"57200001", 1, 0}, {"10000000", 0, 1}});
  EXPECT_EQ(Generar(TAsientoFinal::PerdidasGanancias, "2024", pyg), "AUT/2");
  EXPECT_EQ(Apuntes("2024", "AUT", 1).size(), 2);
  EXPECT_EQ(ColumnasPeriodo("2024", "SERPER,DOCPER"), "AUT|2");
}

// The D ledger: its own entries, TIP "1" rows and B columns; its closing
// leaves the period open and still removes the stored statements.
TEST_P(CierreEjercicio, ContabilidadD) {
  Ejemplo();
  Asiento("2024", "B", 1, 20241001, {{"57200001", 100, 0}, {"70000000", 0, 100}}, "*");
  Sql(QStringLiteral("UPDATE \"%1\" SET DOCPER = 0, DOCCIE = 0 WHERE COD = '2024'").arg(Tabla(20)));
  Fila(410, {{"EJE", "2024"}, {"DOC", 5}, {"CAS", "11000"}});
  const TAsientoCierre normal = CalcularPerdidasGanancias(Periodo("2024"), false, 8, QStringLiteral("12900000"));
  EXPECT_EQ(T(Lineas(normal)), T((QStringList{"12900000 0 150000", "60000000 0 300000", "62900000 0 50000",
                                         "70000000 500000 0"})));
  const TAsientoCierre d = CalcularPerdidasGanancias(Periodo("2024"), true, 8, QStringLiteral("12900000"));
  EXPECT_EQ(T(Lineas(d)), T((QStringList{"12900000 0 10000", "70000000 10000 0"})));
  EXPECT_EQ(Generar(TAsientoFinal::PerdidasGanancias, "2024", d, true), "AUT/1");
  EXPECT_EQ(Cabecera("2024", "AUT", 1), "20241231|Pérdidas y Ganancias|4|5|10000|10000|*");
  EXPECT_EQ(T(Apuntes("2024", "AUT", 1).value(1)), T("2 70000000 D 10000  4 Pérdidas y Ganancias 20241231 *"));
  EXPECT_EQ(T(Almacenadas(23)), T((QStringList{"1|2024|12900000|0|10000", "1|2024|70000000|10000|0"})));
  EXPECT_EQ(ColumnasPeriodo("2024", "SERPER,DOCPER,SERPGB,DOCPGB"), "|0|AUT|1");
  const TAsientoCierre cierreD = CalcularCierre(Periodo("2024"), true, 8);
  EXPECT_EQ(T(Lineas(cierreD)), T((QStringList{"12900000 10000 0", "57200001 0 10000"})));
  EXPECT_EQ(Generar(TAsientoFinal::Cierre, "2024", cierreD, true), "AUT/2");
  EXPECT_EQ(ColumnasPeriodo("2024", "SERCIE,DOCCIE,SERCIB,DOCCIB,CER"), "|0|AUT|2|");
  EXPECT_EQ(Filas(410, "COUNT(*)", "1").value(0).value(0).toInt(), 0);
  // The normal ledger's stored lines are not the D ledger's.
  EXPECT_EQ(LeerAsientoCierre(TAsientoFinal::Cierre, Periodo("2024"), false).Lineas.size(), 0);
  EXPECT_EQ(T(Lineas(LeerAsientoCierre(TAsientoFinal::Cierre, Periodo("2024"), true))), T(Lineas(cierreD)));
}

// A cancel at the third update keeps the subaccounts read, and the result
// line still balances them.
TEST_P(CierreEjercicio, CancelarProponeLoLeido) {
  Ejemplo();
  Mensajes().PulsarCancelarEn(3);
  const TAsientoCierre pyg = CalcularPerdidasGanancias(Periodo("2024"), false, 8, QStringLiteral("12900000"));
  EXPECT_TRUE(pyg.Cancelado);
  EXPECT_EQ(T(Lineas(pyg)), T((QStringList{"12900000 350000 0", "60000000 0 300000", "62900000 0 50000"})));
  EXPECT_EQ(pyg.Descuadre(), 0.0);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  EXPECT_EQ(Cabecera("2024", "AUT", 1), QString());
}

// The profit and loss takes lines by date, the closing by period code and date.
TEST_P(CierreEjercicio, PerdidasGananciasPorFechaCierrePorPeriodo) {
  Ejemplo();
  Asiento("2025", "A", 1, 20241115, {{"62900000", 40, 0}, {"57200001", 0, 40}});
  const TAsientoCierre pyg = CalcularPerdidasGanancias(Periodo("2024"), false, 8, QStringLiteral("12900000"));
  EXPECT_EQ(T(Lineas(pyg).value(2)), T("62900000 0 54000"));
  const TAsientoCierre cierre = CalcularCierre(Periodo("2024"), false, 8);
  EXPECT_EQ(T(Lineas(cierre).value(2)), T("57200001 0 1050000"));
  // No movements in groups 6 and 7: an empty proposal, no result line.
  Sql(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(7)));
  EXPECT_EQ(T(Lineas(CalcularPerdidasGanancias(Periodo("2024"), false, 8, QStringLiteral("12900000")))), T(QStringList{}));
}

// From a 2007 period into a 2008 one each old subaccount goes to its new
// one; two onto one add up, an unassigned one keeps its code.
TEST_P(CierreEjercicio, CambioDePlanDe2007A2008) {
  Fila(20, {{"COD", "2007"}, {"NOM", "Ejercicio 2007"}, {"INI", 20070101}, {"FIN", 20071231}, {"MON", 2}});
  Fila(20, {{"COD", "2008"}, {"NOM", "Ejercicio 2008"}, {"INI", 20080101}, {"FIN", 20081231}, {"MON", 2},
            {"ANT", "2007"}});
  for (const auto& [cta, deb, hab] : {std::tuple{"10000000", 450.0, 0.0}, std::tuple{"11200000", 50.0, 0.0},
                                      std::tuple{"57000001", 0.0, 300.0}, std::tuple{"57200001", 0.0, 200.0}})
    Fila(22, {{"TIP", "0"}, {"PER", "2007"}, {"CTA", cta}, {"SALDEU", deb}, {"SALACR", hab}});
  Fila(22, {{"TIP", "1"}, {"PER", "2007"}, {"CTA", "43000001"}, {"SALDEU", 0.0}, {"SALACR", 7.0}});
  for (const auto& [sub, asig] : {std::pair{"10000000", "10000000"}, std::pair{"11200000", ""},
                                  std::pair{"57000001", "57200001"}, std::pair{"57200001", "57200001"}})
    Fila(404, {{"SUBCTA", sub}, {"ASIG", asig}});
  TAperturaCalculada resultado;
  const TAsientoCierre apertura = CalcularApertura(*a, Periodo("2008"), false, resultado);
  EXPECT_EQ(T(Lineas(apertura)), T((QStringList{"10000000 0 45000", "11200000 0 5000", "57200001 50000 0"})));
  EXPECT_EQ(apertura.Lineas.value(0).Nombre, QStringLiteral("Capital social"));
  EXPECT_EQ(apertura.Lineas.value(1).Nombre, QStringLiteral("Cuenta no asignada en el nuevo plan"));
  EXPECT_EQ(apertura.Lineas.value(2).Nombre, QStringLiteral("Banco cuenta corriente"));
  EXPECT_EQ(std::llround(apertura.TotalDebe * 100), 50000);
  EXPECT_EQ(std::llround(apertura.TotalHaber * 100), 50000);
  // The chosen period stays the current one.
  EXPECT_EQ(PeriodoActual().Codigo, QStringLiteral("2008"));
  // The D ledger reads its own rows only.
  EXPECT_EQ(T(Lineas(CalcularApertura(*a, Periodo("2008"), true, resultado))), T(QStringList{"43000001 700 0"}));
}

// No previous period, or one whose closing was never generated.
TEST_P(CierreEjercicio, AperturaSinAnterior) {
  Sql(QStringLiteral("UPDATE \"%1\" SET ANT = '' WHERE COD = '2025'").arg(Tabla(20)));
  TAperturaCalculada resultado = TAperturaCalculada::Calculada;
  EXPECT_EQ(T(Lineas(CalcularApertura(*a, Periodo("2025"), false, resultado))), T(QStringList{}));
  EXPECT_EQ(resultado, TAperturaCalculada::SinAnterior);
  Sql(QStringLiteral("UPDATE \"%1\" SET ANT = '2024' WHERE COD = '2025'").arg(Tabla(20)));
  const TAsientoCierre vacia = CalcularApertura(*a, Periodo("2025"), false, resultado);
  EXPECT_EQ(resultado, TAperturaCalculada::Calculada);
  EXPECT_EQ(T(Lineas(vacia)), T(QStringList{}));
  QString m1, m2;
  EXPECT_EQ(ComprobarAsientoCierre(Datos(TAsientoFinal::Apertura, "2025"), vacia, m1, m2), ccRechazado);
  EXPECT_EQ(m1, "El asiento de Apertura no tiene apuntes");
  // A previous company that is not a plain code is not reached.
  Sql(QStringLiteral("UPDATE \"%1\" SET BDANT = '../EM' WHERE COD = '2025'").arg(Tabla(20)));
  EXPECT_EQ(T(Lineas(CalcularApertura(*a, Periodo("2025"), false, resultado))), T(QStringList{}));
  EXPECT_EQ(resultado, TAperturaCalculada::SinBaseAnterior);
}

// The stock cases: the lines of each pair of initial and final stock, the
// header amount the initial stock's total.
TEST_P(CierreEjercicio, ExistenciasCasos) {
  struct TCaso {
    double inicial, final_;
    QStringList apuntes;
    const char* cabecera;
  };
  const TCaso casos[] = {
      {1000, 1200,
       {"1 30000000 D 120000  0", "2 30000000 H 100000  0", "3 61000000 H 20000 30000000 0"},
       "20241231|Regularización de Existencias|4|6|100000|100000|"},
      {0, 500, {"1 30000000 D 50000  0", "2 61000000 H 50000 30000000 0"},
       "20241231|Regularización de Existencias|4|6|0|0|"},
      {800, 0, {"1 30000000 H 80000  0", "2 61000000 D 80000 30000000 0"},
       "20241231|Regularización de Existencias|4|6|80000|80000|"},
      {300, 300, {}, "20241231|Regularización de Existencias|4|6|30000|30000|"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.inicial * 10000 + c.final_);
    Existencias("30000000", c.inicial, c.final_);
    const TAsientoCierre e = CalcularExistencias(Periodo("2024"));
    ASSERT_EQ(e.Lineas.size(), 1);
    ASSERT_EQ(Generar(TAsientoFinal::Existencias, "2024", e), "AUT/1");
    QStringList apuntes;
    for (const QString& l : Apuntes("2024", "AUT", 1)) apuntes << l.section(' ', 0, 5);
    EXPECT_EQ(T(apuntes), T(c.apuntes));
    EXPECT_EQ(Cabecera("2024", "AUT", 1), QString::fromUtf8(c.cabecera));
    ASSERT_EQ(Borrar(TAsientoFinal::Existencias, "2024"), "borrado");
  }
  // Both 0, or no stock values for the period: nothing proposed.
  Existencias("30000000", 0, 0);
  EXPECT_EQ(T(Lineas(CalcularExistencias(Periodo("2024")))), T(QStringList{}));
}

// A decrease needs a negative variation subaccount, an increase a positive
// one: the subaccount's own or the generic one.
TEST_P(CierreEjercicio, ExistenciasSinSubcuentaDeVariacion) {
  Sql(QStringLiteral("UPDATE \"%1\" SET EXINEG = '', EXIPOS = NULL WHERE COD = '30000000'").arg(Tabla(415)));
  QString m1, m2;
  for (const auto& [inicial, final_, texto] :
       {std::tuple{800.0, 0.0, "La cuenta 30000000 no tiene asignada una| subcuenta de variaciones negativas de "
                               "existencias"},
        std::tuple{0.0, 800.0, "La cuenta 30000000 no tiene asignada una| subcuenta de variaciones positivas de "
                               "existencias"}}) {
    Existencias("30000000", inicial, final_);
    const TAsientoCierre e = CalcularExistencias(Periodo("2024"));
    EXPECT_EQ(ComprobarAsientoCierre(Datos(TAsientoFinal::Existencias, "2024"), e, m1, m2), ccRechazado);
    EXPECT_EQ(m1 + '|' + m2, QString::fromUtf8(texto));
  }
  genericaGasto = QStringLiteral("61000001");
  Existencias("30000000", 800, 0);
  const TAsientoCierre e = CalcularExistencias(Periodo("2024"));
  EXPECT_EQ(ComprobarAsientoCierre(Datos(TAsientoFinal::Existencias, "2024"), e, m1, m2), ccCorrecto);
  ASSERT_EQ(Generar(TAsientoFinal::Existencias, "2024", e), "AUT/1");
  EXPECT_EQ(T(Apuntes("2024", "AUT", 1).value(1).section(' ', 0, 4)), T("2 61000001 D 80000 30000000"));
  // Deleting: the entry and the rows go, the series is left empty.
  EXPECT_EQ(Borrar(TAsientoFinal::Existencias, "2024"), "borrado");
  EXPECT_EQ(Cabecera("2024", "AUT", 1), QString());
  EXPECT_EQ(T(Almacenadas(24)), T(QStringList{}));
  EXPECT_EQ(ColumnasPeriodo("2024", "SEREXI,DOCEXI"), "|0");
}

// A write refused at the last line of each generation, and at the period
// record of a deletion, leaves every file exactly as it was.
TEST_P(CierreEjercicio, UnaEscrituraRechazadaNoCambiaNada) {
  Ejemplo();
  Fila(410, {{"EJE", "2024"}, {"DOC", 3}, {"CAS", "11000"}});
  bool excepcion = false;
  const auto rechazar = [&](const char* nombre, int f, const char* accion, const QString& condicion) {
    RechazarEscrituraTabla(bd->Conexion(), Tabla(f), QString::fromLatin1(nombre), accion, condicion, excepcion);
  };
  const auto quitar = [&](const char* nombre, const char* accion) {
    Sql(QStringLiteral("DROP TRIGGER FALLO%1%2").arg(QString::fromLatin1(nombre), QString::fromLatin1(accion)));
  };
  // Stock and profit and loss: regenerated over an entry already posted.
  const TAsientoCierre existencias = CalcularExistencias(Periodo("2024"));
  ASSERT_EQ(Generar(TAsientoFinal::Existencias, "2024", existencias), "AUT/1");
  const TAsientoCierre pyg = CalcularPerdidasGanancias(Periodo("2024"), false, 8, QStringLiteral("12900000"));
  ASSERT_EQ(Generar(TAsientoFinal::PerdidasGanancias, "2024", pyg), "AUT/2");
  QStringList antes = Estado();
  rechazar("E", 7, "INSERT", QStringLiteral("NEW.COD = 1 AND NEW.LIN = 2"));
  EXPECT_TRUE(Generar(TAsientoFinal::Existencias, "2024", existencias).startsWith("error: "));
  quitar("E", "INSERT");
  rechazar("P", 7, "INSERT", QStringLiteral("NEW.COD = 2 AND NEW.LIN = 5"));
  EXPECT_TRUE(Generar(TAsientoFinal::PerdidasGanancias, "2024", pyg).startsWith("error: "));
  quitar("P", "INSERT");
  EXPECT_EQ(Estado(), antes);
  // A deletion whose period record cannot be written.
  rechazar("B", 20, "UPDATE", QStringLiteral("NEW.DOCPER = 0"));
  EXPECT_TRUE(Borrar(TAsientoFinal::PerdidasGanancias, "2024").startsWith("error: "));
  quitar("B", "UPDATE");
  EXPECT_EQ(Estado(), antes);
  // The closing's first generation: CER and the stored statements stay.
  const TAsientoCierre cierre = CalcularCierre(Periodo("2024"), false, 8);
  rechazar("C", 22, "INSERT", QStringLiteral("NEW.CTA = '57200001'"));
  EXPECT_TRUE(Generar(TAsientoFinal::Cierre, "2024", cierre).startsWith("error: "));
  quitar("C", "INSERT");
  EXPECT_EQ(Estado(), antes);
  EXPECT_FALSE(Periodo("2024").Cerrado);
  // The opening regenerated over its entry.
  ASSERT_EQ(Generar(TAsientoFinal::Cierre, "2024", cierre), "AUT/3");
  TAperturaCalculada resultado;
  const TAsientoCierre apertura = CalcularApertura(*a, Periodo("2025"), false, resultado);
  ASSERT_EQ(Generar(TAsientoFinal::Apertura, "2025", apertura), "AUT/1");
  antes = Estado();
  rechazar("A", 21, "INSERT", QStringLiteral("NEW.CTA = '57200001'"));
  EXPECT_TRUE(Generar(TAsientoFinal::Apertura, "2025", apertura).startsWith("error: "));
  EXPECT_EQ(Estado(), antes);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

// Each calculation reads the ledger in a fixed number of statements,
// whatever the number of subaccounts and lines.
TEST_P(CierreEjercicio, LasSentenciasNoCrecenConLosApuntes) {
  Ejemplo();
  TConexionBD* c = bd->Conexion();
  const auto cuenta = [&](const std::function<void()>& calculo) {
    const int antes = c->SentenciasEjecutadas;
    calculo();
    return c->SentenciasEjecutadas - antes;
  };
  const auto calculos = [&] {
    return QList<int>{
        cuenta([] { CalcularPerdidasGanancias(Periodo("2024"), false, 8, QStringLiteral("12900000")); }),
        cuenta([] { CalcularCierre(Periodo("2024"), false, 8); }),
        cuenta([] { CalcularExistencias(Periodo("2024")); })};
  };
  calculos();
  const QList<int> pocos = calculos();
  for (int n : pocos) EXPECT_GT(n, 0);
  for (int i = 0; i < 40; ++i) {
    const QString g6 = QStringLiteral("6290%1").arg(i + 100, 4, 10, QLatin1Char('0'));
    const QString b = QStringLiteral("5720%1").arg(i + 100, 4, 10, QLatin1Char('0'));
    Asiento("2024", "A", 100 + i, 20240601 + i % 20,
            {{qPrintable(g6), 10.0 + i, 0}, {qPrintable(b), 0, 10.0 + i}, {qPrintable(b), 1, 0}, {"43000001", 0, 1}});
  }
  EXPECT_EQ(calculos(), pocos);
}

// On a server, another workstation renames the period while the profit
// and loss entry is being posted (at its first line). The posting holds
// the period from its first new number (workstations take turns for the
// numbers of a period), so the other's change waits for the posting to
// end and is then refused as a clash with it, as the posting's own write
// of the period's record would have been refused before. The posting goes
// through once with no message, with the retry on or off, and every file
// holds what it wrote; the other workstation keeps the engine's reason.
class ConflictoCierre : public CierreEjercicio {
 protected:
  void TearDown() override {
    FijarIntentosAsiento(0);
    CierreEjercicio::TearDown();
  }
  void ComprobarCierreYCambioQueEspero(int Intentos) {
    Ejemplo();
    const TAsientoCierre pyg = CalcularPerdidasGanancias(Periodo("2024"), false, 8, QStringLiteral("12900000"));
    ASSERT_GT(pyg.Lineas.size(), 1);
    FijarIntentosAsiento(Intentos);
    TCambioQueEspera otro(bd->FicheroFirebird(), kCambio, bd->OtroPuesto());
    EXPECT_EQ(Generar(TAsientoFinal::PerdidasGanancias, "2024", pyg), "AUT/1");
    otro.Esperar();
    EXPECT_EQ(otro.Veces(), 1);
    EXPECT_TRUE(EsConflictoConcurrencia(otro.Error())) << otro.Error().toStdString();
    EXPECT_EQ(Mensajes().Textos(), QStringList());
    EXPECT_EQ(ColumnasPeriodo("2024", "SERPER,DOCPER,NOM"), QStringLiteral("AUT|1|Ejercicio 2024"));
    // One entry, each line once, balanced.
    const QStringList apuntes = Apuntes("2024", "AUT", 1);
    EXPECT_EQ(apuntes.size(), pyg.Lineas.size()) << T(apuntes);
    const QStringList cabecera = Cabecera("2024", "AUT", 1).split('|');
    ASSERT_EQ(cabecera.size(), 7);
    EXPECT_EQ(cabecera[4], cabecera[5]);
    EXPECT_TRUE(Cabecera("2024", "AUT", 2).isEmpty());
  }
  static constexpr const char* kNombre = "DEL OTRO PUESTO";
  QString kCambio = QStringLiteral("UPDATE \"%1\" SET NOM = '%2' WHERE COD = '2024'")
                        .arg(Tabla(20), QString::fromLatin1(kNombre));
};

TEST_P(ConflictoCierre, ElOtroPuestoEsperaAlCierreYNoSeRechaza) { ComprobarCierreYCambioQueEspero(0); }

TEST_P(ConflictoCierre, SinReintentarTambienSeGrabaYElOtroPuestoEspera) { ComprobarCierreYCambioQueEspero(1); }

INSTANTIATE_TEST_SUITE_P(Motores, ConflictoCierre, ::testing::Values(mbFirebird),
                         [](const auto&) { return std::string("Firebird"); });

INSTANTIATE_TEST_SUITE_P(Motores, CierreEjercicio, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

}  // namespace
