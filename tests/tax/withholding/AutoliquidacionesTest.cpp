// The self-assessment screens 148 (Modelo 111), 75 (Modelo 123) and 145
// (Modelo 130) on the local engine: the period and accounting-period checks
// before a read, the calculation offered for a new return and saved, the
// locks read at the save and the delete, the N.R.C. check, the bank label,
// the output buttons' refusals and the monthly setting each screen keeps.
// What the screens ask of the engine is tested on both engines beside the
// calculations.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "tax/withholding/P145.h"
#include "tax/withholding/P148.h"
#include "tax/withholding/P75.h"
#include "tax/FormularioDocumentos.h"
#include "tax/PaginaModelo.h"
#include "tax/data/SalidaBorradores.h"
#include "support/EscritorioGuionado.h"
#include "support/widgets/DialogoModal.h"
#include <QTemporaryDir>
#include <QGroupBox>
#include <QToolButton>

namespace {

constexpr int kFicheros[] = {4, 6, 7, 20, 25, 27, 33, 49, 59, 76, 78, 80, 198, 199, 406, 451};

void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosEmpresaActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class Autoliquidaciones : public ::testing::Test {
 protected:
  void SetUp() override {
    Reiniciar();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    trabajo = BaseTrabajoCatalogo(e->App(), {}, QList<int>(std::begin(kFicheros), std::end(kFicheros)));
    e->Insertar(20, {{"COD", "2014"}, {"NOM", "2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.EsSociedad = true;
    p.AnoDefecto = 2015;
    p.CCC = QStringLiteral("21000418450200051332");
    p.CuentaRetenProfesionalesEmi = QStringLiteral("47300000");
    p.CuentaDividendosSocios = QStringLiteral("47590000");
    DatosEmpresaActual().ModalidadPagoAEAT = 1;
    DatosPrincipal().AnoVersion1 = 2014;
    DatosPrincipal().AnoVersion2 = DatosPrincipal().AnoVersion3 = 2015;
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}, {"ACT", 1}});
    e->Insertar(49, {{"COD", 1}, {"TIP", 1}, {"NOM", "Comercio"}});
    e->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"NOMCOM", "Pérez García, María"}, {"NIF", "25296158E"},
                     {"SOCIO", "*"}, {"SOCPOR", 100}, {"DIVPAG", "52600001"}, {"CCC", "21000418450200051332"}});
  }
  void TearDown() override {
    f.reset();
    trabajo.reset();
    e.reset();
    FijarReloj(MomentoPrueba());
    Reiniciar();
  }
  template <class T>
  void Abrir() {
    f = std::make_unique<T>();
    ASSERT_TRUE(MostrarActiva(f.get()));
    Mensajes().Limpiar();
  }
  // Year and period typed, then (130) the partner: the bar reads the key.
  void Clave(int Ano, int Per, int Socio = 1) {
    f->Ejercicio->setValor(Ano);
    f->EjercicioSalidaconCambio();
    f->Periodo->setValor(Per);
    f->PeriodoSalidaconCambio();
    if (f->Socio) {
      f->Socio->setValor(Socio);
      f->SocioExit();
      f->Barra1->SalidaCampoClave(4, f->Socio);
    }
  }
  void Linea(int Cod, int Lin, int Fecha, const QString& Cta, double Debe, double Haber) {
    e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", Cod}, {"LIN", Lin}, {"FEC", Fecha}, {"CTA", Cta},
                    {"DEB", Debe}, {"HAB", Haber}, {"DOB", ""}});
  }
  void Factura(int Cod, int Fecha, const QString& Nif, int Tipret, double Base, double Cuota) {
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "FR"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha}, {"ASITIP", 2},
                    {"DOB", ""}, {"TIPRET", Tipret}, {"BASRET", Base}, {"CUORET", Cuota}, {"CIFCLI", Nif}});
  }
  void FacturasTrimestre() {
    Factura(10, 20150410, "25296158E", 1, 1000, 150);
    Factura(11, 20150512, "74003828V", 1, 2000, 300);
    Factura(12, 20150602, "25296158E", 1, 500, 75);
    Factura(13, 20150615, "X1111111G", 4, 300, 6);
    Factura(14, 20150620, "11111111H", 2, 800, 156);
    Factura(15, 20150625, "B26636894", 6, 1000, 195);
  }
  QString Importe(int n) const { return QString::number(f->Casilla[n]->Valor().toDouble(), 'f', 2); }
  QString Mostrados() const { return Mensajes().Textos().join(QLatin1Char('#')); }

  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TFAutoliquidacion> f;
};

TEST_F(Autoliquidaciones, El130DelSocioSeCalculaYSeGraba) {
  Linea(1, 1, 20150210, "70000000", 0, 1000);
  Linea(1, 2, 20150210, "60000000", 900, 0);
  Abrir<TF145>();
  EXPECT_TRUE(f->Imagen->Cargada());
  EXPECT_EQ(f->Casilla[19]->pos(), f->Imagen->Caja(QStringLiteral("EtiCasilla19")).topLeft());
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2015);
  Mensajes().Responder(true);
  Clave(2015, 1);
  EXPECT_EQ(Mostrados(), "El modelo 130 no está calculado|¿Desea realizar el cálculo?");
  EXPECT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(Importe(1), "1000.00");
  EXPECT_EQ(Importe(2), "900.00");
  EXPECT_EQ(Importe(4), "20.00");
  EXPECT_EQ(Importe(19), "20.00");
  EXPECT_EQ(f->CasillaI->Valor().toDouble(), 20.0);
  EXPECT_EQ(f->FormaPago->Valor().toInt(), 1);
  EXPECT_EQ(f->Nif->text(), "25296158E");
  EXPECT_EQ(f->Nombre->text(), "Pérez García, María");
  EXPECT_EQ(f->FechaEmision->Valor().toInt(), 20150715);
  EXPECT_EQ(f->FechaFinal->Valor().toInt(), 20150331);
  // Box 01 typed: the whole chain follows.
  f->Casilla[1]->setValor(1100.0);
  f->SalidaCasilla130(1);
  EXPECT_EQ(Importe(19), "40.00");
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mostrados().toStdString();
  const QList<QVariantMap> filas = e->Filas(198, QStringLiteral("ANO,PER,TIPDEC,SOC"));
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0].value("SOC").toInt(), 1);
  EXPECT_DOUBLE_EQ(filas[0].value("CAS1").toDouble(), 1100.0);
  EXPECT_DOUBLE_EQ(filas[0].value("CAS7").toDouble(), 40.0);
  EXPECT_DOUBLE_EQ(filas[0].value("CAS18").toDouble(), 40.0);
  EXPECT_DOUBLE_EQ(filas[0].value("IMPING").toDouble(), 40.0);
  EXPECT_EQ(filas[0].value("PAG").toInt(), 1);
  f->grab().save(QStringLiteral("%1/F145.png").arg(QString::fromLocal8Bit(qgetenv("DUVURO_CAPTURAS").isEmpty()
                                                                                ? QByteArray("/tmp")
                                                                                : qgetenv("DUVURO_CAPTURAS"))));
}

TEST_F(Autoliquidaciones, SinLaDefinicionDelImpresoAvisaUnaVezYSigueUtilizable) {
  ASSERT_TRUE(QFile::remove(raiz.Ruta(QStringLiteral("ZIDUDU/MODELOS/MODELO130/MODELO130.JSON"))));
  Linea(1, 1, 20150210, "70000000", 0, 1000);
  f = std::make_unique<TF145>();
  ASSERT_TRUE(MostrarActiva(f.get()));
  EXPECT_EQ(Mostrados(), "Faltan ficheros auxiliares para acceder al modelo|Debe estar conectado a Internet para descargarlos");
  EXPECT_TRUE(f->NoGraficos);
  EXPECT_FALSE(f->Imagen->Cargada());
  EXPECT_TRUE(f->isVisible());
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Clave(2015, 1);
  EXPECT_EQ(Mostrados(), "El modelo 130 no está calculado|¿Desea realizar el cálculo?");
  EXPECT_EQ(Importe(1), "1000.00");
  EXPECT_TRUE(f->Barra1->Grabacion()) << Mostrados().toStdString();
  EXPECT_EQ(e->Filas(198, QStringLiteral("ANO")).size(), 1);
}

struct TCasoPeriodo {
  const char* Nombre;
  int Modelo;
  bool Mensual;
  int Periodo;
  bool Correcto;
};

class PeriodoAutoliquidacion : public Autoliquidaciones, public ::testing::WithParamInterface<TCasoPeriodo> {};

TEST_P(PeriodoAutoliquidacion, ElPeriodoFueraDeRangoNoSeLee) {
  const TCasoPeriodo& k = GetParam();
  ParametrosActual().ModelosMensuales = k.Mensual;
  if (k.Modelo == 111) Abrir<TF148>();
  if (k.Modelo == 123) Abrir<TF75>();
  if (k.Modelo == 130) Abrir<TF145>();
  Mensajes().Responder(false);
  Clave(2015, k.Periodo);
  if (k.Correcto) {
    EXPECT_FALSE(Mostrados().contains("Periodo incorrecto")) << Mostrados().toStdString();
    EXPECT_TRUE(f->Barra1->Insertar);
  } else {
    EXPECT_TRUE(Mostrados().startsWith("Periodo incorrecto")) << Mostrados().toStdString();
    EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2015);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, PeriodoAutoliquidacion,
                         ::testing::Values(TCasoPeriodo{"Mensual111Trece", 111, true, 13, false},
                                           TCasoPeriodo{"Mensual111Doce", 111, true, 12, true},
                                           TCasoPeriodo{"Trimestral111Cinco", 111, false, 5, false},
                                           TCasoPeriodo{"Trimestral111Cuatro", 111, false, 4, true},
                                           TCasoPeriodo{"Trimestral123Cinco", 123, false, 5, false},
                                           TCasoPeriodo{"Modelo130Cinco", 130, true, 5, false},
                                           TCasoPeriodo{"Modelo130Cuatro", 130, true, 4, true}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(Autoliquidaciones, SinPeriodoContableNoSeLeeEl111NiEl123) {
  for (int modelo : {111, 123}) {
    if (modelo == 111)
      Abrir<TF148>();
    else
      Abrir<TF75>();
    Mensajes().Responder(false);
    Clave(2016, 2);
    EXPECT_EQ(Mostrados(), "No se ha creado ningún ejercicio contable en donde esté incluido el periodo|")
        << modelo;
  }
  Abrir<TF145>();
  Mensajes().Responder(false);
  Clave(2016, 2);
  EXPECT_EQ(Mostrados(), "El modelo 130 no está calculado|¿Desea realizar el cálculo?");
}

TEST_F(Autoliquidaciones, El111DelSegundoTrimestreYLaCuentaDelRotulo) {
  FacturasTrimestre();
  Abrir<TF148>();
  Mensajes().Responder(true);
  Clave(2015, 2);
  EXPECT_EQ(Mostrados(), "El modelo del periodo indicado no está calculado|¿Desea realizar el cálculo?");
  EXPECT_EQ(f->Casilla[7]->Valor().toInt(), 3);
  EXPECT_EQ(Importe(8), "3800.00");
  EXPECT_EQ(Importe(9), "531.00");
  EXPECT_EQ(Importe(28), "531.00");
  EXPECT_EQ(Importe(30), "531.00");
  EXPECT_EQ(f->EjercicioContable->Valor().toString().trimmed(), "2015");
  EXPECT_TRUE(f->LabelNegativa->text().isEmpty());
  EXPECT_TRUE(f->CCC->text().isEmpty());  // cash payment
  f->FormaPago->setValor(2);
  f->FormaPagoSalidaconCambio();
  EXPECT_EQ(f->CCC->text(), "2100.0418.45.0200051332");
  f->Casilla[9]->setValor(0.0);
  f->CalculoTotal();
  EXPECT_TRUE(f->CCC->text().isEmpty());
  EXPECT_EQ(f->LabelNegativa->text(), "X");
}

TEST_F(Autoliquidaciones, El123SumaElDividendoYLaCasillaCuatroNoCuenta) {
  FacturasTrimestre();
  e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 9}, {"LIN", 1}, {"FEC", 20150512}, {"CTA", "52600001"},
                  {"DEB", 1000}, {"HAB", 0}, {"ASITIP", 1}, {"DOB", ""}});
  e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 9}, {"LIN", 2}, {"FEC", 20150512}, {"CTA", "47590000"},
                  {"DEB", 0}, {"HAB", 190}, {"CONTRA", "52600001"}, {"ASITIP", 1}, {"DOB", ""}});
  Abrir<TF75>();
  Mensajes().Responder(true);
  Clave(2015, 2);
  EXPECT_EQ(f->Casilla[1]->Valor().toInt(), 2);
  EXPECT_EQ(Importe(2), "2000.00");
  EXPECT_EQ(Importe(3), "385.00");
  EXPECT_EQ(Importe(6), "385.00");
  f->Casilla[4]->setValor(50.0);
  f->CalculoTotal();
  EXPECT_EQ(Importe(6), "385.00");
  EXPECT_EQ(f->CasillaI->Valor().toDouble(), 385.0);
}

TEST_F(Autoliquidaciones, LosBloqueosSegunElModelo) {
  for (int modelo : {111, 123, 130}) {
    SCOPED_TRACE(modelo);
    e->Conexion()->Ejecutar(QStringLiteral("UPDATE ") + TEmpresaPantalla::Tabla(20) +
                            QStringLiteral(" SET CER = '' WHERE COD = '2015'"));
    if (modelo == 111) Abrir<TF148>();
    if (modelo == 123) Abrir<TF75>();
    if (modelo == 130) Abrir<TF145>();
    Mensajes().Responder(false);
    Clave(2015, 2);
    // Another workstation closes the period after the read.
    e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET CER = '*' WHERE COD = '2015'"));
    Mensajes().Limpiar();
    const bool grabado = f->Barra1->Grabacion();
    EXPECT_EQ(grabado, modelo != 111) << Mostrados().toStdString();
    if (modelo == 111) {
      EXPECT_EQ(Mostrados(), "El periodo contable está cerrado|No es posible realizar ninguna modificación");
    }
    if (!grabado) continue;
    Mensajes().Limpiar();
    Clave(2015, 2);  // the stored return read again
    ASSERT_FALSE(f->Barra1->Insertar);
    Mensajes().Limpiar();
    f->Barra1->BorradoMaestro(false);
    const bool borrado = e->Filas(modelo == 123 ? 406 : 198, QStringLiteral("ANO")).isEmpty();
    EXPECT_EQ(borrado, modelo == 130) << Mostrados().toStdString();
    if (modelo == 123) {
      EXPECT_TRUE(Mostrados().contains("El periodo contable está cerrado|No es posible realizar ninguna modificación"))
          << Mostrados().toStdString();
    }
  }
}

TEST_F(Autoliquidaciones, ElMesBloqueadoNombraMarzo) {
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE ") + TEmpresaPantalla::Tabla(20) +
                          QStringLiteral(" SET MES = '  *         ' WHERE COD = '2015'"));
  ParametrosActual().ModelosMensuales = true;
  Abrir<TF148>();
  Mensajes().Responder(false);
  Clave(2015, 3);
  Mensajes().Limpiar();
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_EQ(Mostrados(), "La modificación de datos del mes de Marzo está bloqueada|");
  // "**" and ten blanks lock January and February only: quarterly Q1 ends in March.
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE ") + TEmpresaPantalla::Tabla(20) +
                          QStringLiteral(" SET MES = '**          ' WHERE COD = '2015'"));
  Mensajes().Limpiar();
  EXPECT_TRUE(f->Barra1->Grabacion()) << Mostrados().toStdString();
}

TEST_F(Autoliquidaciones, ElNRCSoloConAdeudoEnCuentaSalvoEnEl111) {
  for (int modelo : {111, 123, 130}) {
    if (modelo == 111) Abrir<TF148>();
    if (modelo == 123) Abrir<TF75>();
    if (modelo == 130) Abrir<TF145>();
    f->FormaPago->setValor(1);
    f->NRC->setText(QStringLiteral("ABC123"));
    f->NRC->OnSalidaconCambio ? f->NRC->OnSalidaconCambio(f->NRC) : void();
    if (modelo == 111) {
      EXPECT_TRUE(Mostrados().isEmpty());
      EXPECT_EQ(f->NRC->Text(), "ABC123");
    } else {
      EXPECT_EQ(Mostrados(), "Sólo es necesario el código N.R.C. para envíos de fichero con|"
                             "modalidad de pago 'Adeudo en cuenta'")
          << modelo;
      EXPECT_TRUE(f->NRC->Text().isEmpty()) << modelo;
    }
  }
}

TEST_F(Autoliquidaciones, LosBotonesDeSalidaRehusanSinGrabar) {
  Abrir<TF145>();
  Mensajes().Responder(false);
  Clave(2015, 1);
  f->FormaPago->setValor(3);
  Mensajes().Limpiar();
  f->Barra1Funcion(5);
  EXPECT_EQ(Mostrados(), "El documento en papel no permite domiciliación|");
  EXPECT_TRUE(e->Filas(198, QStringLiteral("ANO")).isEmpty());
  // Button 6 saves the return.
  Mensajes().Limpiar();
  f->Barra1Funcion(6);
  EXPECT_EQ(e->Filas(198, QStringLiteral("ANO")).size(), 1);
  EXPECT_FALSE(f->ProcesoInternet);
  // A year past the program's designs.
  f->Ejercicio->setValor(2016);
  Mensajes().Limpiar();
  f->Barra1Funcion(6);
  EXPECT_EQ(Mostrados(), "El programa no permite generar modelos de ese ejercicio|");
}

TEST_F(Autoliquidaciones, El75GuardaElDeclaranteMensualDeSuPrimeraActivacion) {
  ParametrosActual().ModelosMensuales = true;
  Abrir<TF75>();
  EXPECT_TRUE(f->Mensual());
  ParametrosActual().ModelosMensuales = false;
  EXPECT_TRUE(f->Mensual());
  EXPECT_EQ(f->UltimoPeriodo(), 12);
  Abrir<TF148>();
  ParametrosActual().ModelosMensuales = true;
  EXPECT_TRUE(f->Mensual());
  ParametrosActual().ModelosMensuales = false;
  EXPECT_FALSE(f->Mensual());
}

// ---- The outputs of a saved return and the Modelo 111 payment entry ----

class AutoliquidacionSalida : public Autoliquidaciones {
 protected:
  void SetUp() override {
    Autoliquidaciones::SetUp();
    ASSERT_TRUE(carpeta.isValid());
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("AEATSEDE=https://sede.ejemplo.test"),
                                                    QStringLiteral("AEATSERVICIOS=https://www.ejemplo.test"),
                                                    QStringLiteral("NIFDESARROLLADOR=B87654321")});
    e->App().Aplicacion = QStringLiteral("DUVURO");
    e->App().VersionPrograma = 15300;
    TParametrosActual& p = ParametrosActual();
    p.RutaFicherosAEAT = Carpeta();
    p.ApellidoFisicas = p.Nombre;
    p.NombreFisicas = QStringLiteral(".");
    p.LetrasEtiqueta = QStringLiteral("MUNO");
    p.CodigoAdministracion = 28600;
    p.Poblacion = QStringLiteral("Madrid");
    p.SerieAutomatica = QStringLiteral("AUT");
    p.CuentaRetenProfesionalesRec = QStringLiteral("47510000");
    p.CuentaPago111 = QStringLiteral("57200001");
    p.EMail = QStringLiteral("emp1@example.invalid");
    DatosEmpresaActual().ApellidosFisicas = p.Nombre;
    e->Insertar(20, {{"COD", "2012"}, {"NOM", "2012"}, {"INI", 20120101}, {"FIN", 20121231}, {"MON", 2}});
    e->Insertar(20, {{"COD", "2013"}, {"NOM", "2013"}, {"INI", 20130101}, {"FIN", 20131231}, {"MON", 2}});
    // AUT/57 is the last entry of 2015.
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "AUT"}, {"COD", 57}, {"FEC", 20150105}});
    Escritorio().Limpiar();
  }
  QString Carpeta() const { return carpeta.path() + QLatin1Char('/'); }
  QVariantMap Guardado(int Fichero) { return e->Filas(Fichero, QStringLiteral("ANO,PER,TIPDEC")).value(0); }
  static QByteArray Leer(const QString& Ruta) {
    QFile f(Ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList Asiento(int Documento) {
    QStringList r;
    for (const QVariantMap& l : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
      if (l.value("COD").toInt() == Documento)
        r << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(l.value("FEC").toInt())
                 .arg(l.value("CTA").toString().trimmed(), QString::number(l.value("DEB").toDouble(), 'f', 2),
                      QString::number(l.value("HAB").toDouble(), 'f', 2), l.value("CONTRA").toString().trimmed());
    return r;
  }
  // The entries of series AUT (file 6 holds the invoices too).
  int EntradasAUT() {
    int n = 0;
    for (const QVariantMap& c : e->Filas(6, QStringLiteral("EJE,SER,COD")))
      if (c.value("SER").toString().trimmed() == QLatin1String("AUT")) ++n;
    return n;
  }
  QTemporaryDir carpeta;
};

TEST_F(AutoliquidacionSalida, El111PresentadoConSuNRCYSuAsientoDePago) {
  FacturasTrimestre();
  Abrir<TF148>();
  Mensajes().Responder(true);
  Clave(2015, 2);
  ASSERT_EQ(Importe(30), "531.00");
  f->FormaPago->setValor(2);
  f->NRC->setText(QStringLiteral("A1B2C3D4E5F6G7H8I9J0K1"));
  Mensajes().Limpiar();
  Mensajes().Responder(true);  // to the agency's page
  f->Barra1Funcion(6);
  const QString fichero = Carpeta() + QStringLiteral("EMP1_2_2015.111");
  const QByteArray bytes = Leer(fichero);
  ASSERT_EQ(bytes.size(), 1202) << Mostrados().toStdString();
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_TRUE(bytes.contains("0000000300000000000380000" "00000000000053100"));
  EXPECT_TRUE(Leer(Carpeta() + QStringLiteral("NRC111_EMP1_2_2015.TXT")).startsWith("111152TEIB12345674MUNO28600"));
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Ficheros generados: ") + fichero +
                                           QStringLiteral(" y NRC111_EMP1_2_2015.TXT|¿ Desea acceder a la página Web "
                                                          "de la Agencia Tributaria ?")))
      << Mostrados().toStdString();
  ASSERT_EQ(Escritorio().direcciones.size(), 1);
  EXPECT_TRUE(Escritorio().direcciones[0].startsWith("https://www.ejemplo.test/")) << Escritorio().direcciones[0].toStdString();
  QVariantMap r = Guardado(199);
  EXPECT_EQ(r.value("FECFIC").toInt(), 20150715);
  EXPECT_EQ(r.value("FECLIS").toInt(), 0);
  EXPECT_EQ(r.value("SER").toString().trimmed(), "AUT");
  EXPECT_EQ(r.value("DOC").toInt(), 58);
  const QStringList asiento{"20150630|47510000|531.00|0.00|57200001", "20150630|57200001|0.00|531.00|47510000"};
  EXPECT_EQ(Asiento(58), asiento);

  // Read and saved again: the same entry under the same number.
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Clave(2015, 2);
  ASSERT_FALSE(f->Barra1->Insertar);
  EXPECT_EQ(f->Documento->Valor().toInt(), 58);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mostrados().toStdString();
  EXPECT_EQ(Asiento(58), asiento);
  EXPECT_EQ(EntradasAUT(), 2);
  EXPECT_EQ(Escritorio().direcciones.size(), 1);  // a plain save outputs nothing

  // The delete takes the entry with the return.
  Mensajes().Limpiar();
  Clave(2015, 2);
  f->Barra1->BorradoMaestro(false);
  EXPECT_TRUE(e->Filas(199, QStringLiteral("ANO")).isEmpty()) << Mostrados().toStdString();
  EXPECT_TRUE(Asiento(58).isEmpty());
  EXPECT_EQ(EntradasAUT(), 1);
}

TEST_F(AutoliquidacionSalida, SinCuentaDePagoNoHayAsientoYSinSubcuentaSeRehusa) {
  FacturasTrimestre();
  ParametrosActual().CuentaPago111.clear();
  Abrir<TF148>();
  Mensajes().Responder(true);
  Clave(2015, 2);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mostrados().toStdString();
  EXPECT_TRUE(Guardado(199).value("SER").toString().trimmed().isEmpty());
  EXPECT_EQ(Guardado(199).value("DOC").toInt(), 0);
  EXPECT_EQ(e->Filas(7, QStringLiteral("EJE")).size(), 0);

  // With the payment account set but no withholdings' subaccount.
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(199));
  ParametrosActual().CuentaPago111 = QStringLiteral("57200001");
  ParametrosActual().CuentaRetenProfesionalesRec.clear();
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Clave(2015, 2);
  Mensajes().Limpiar();
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_EQ(Mostrados(), "No está asignada la subcuenta de retenciones de profesionales en parámetros|");
  EXPECT_TRUE(e->Filas(199, QStringLiteral("ANO")).isEmpty());
  EXPECT_EQ(EntradasAUT(), 1);
}

TEST_F(AutoliquidacionSalida, UnRechazoDelAsientoDeshaceLaGrabacionYDicePorQue) {
  FacturasTrimestre();
  Abrir<TF148>();
  Mensajes().Responder(true);
  Clave(2015, 2);
  // Another workstation takes series AUT off: the entry has no series.
  ParametrosActual().SerieAutomatica = QStringLiteral("AUT");
  f->Barra1->OnAntesdeGrabar = [this](QObject*, bool&) { f->Serie110.clear(); f->CuentaDebe = "47510000"; f->CuentaHaber = "57200001"; };
  Mensajes().Limpiar();
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_FALSE(Mostrados().isEmpty());
  EXPECT_TRUE(e->Filas(199, QStringLiteral("ANO")).isEmpty());
  EXPECT_EQ(EntradasAUT(), 1);
}

TEST_F(AutoliquidacionSalida, ErrorDelFicheroRespondidoNoDosVeces) {
  FacturasTrimestre();
  ParametrosActual().CCC.clear();  // a charge to an account that is not there
  Abrir<TF148>();
  Mensajes().Responder(true);
  Clave(2015, 2);
  f->FormaPago->setValor(2);
  f->NRC->setText(QStringLiteral("A1B2C3D4E5F6G7H8I9J0K1"));
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(false);  // no file
  f->Barra1Funcion(6);
  EXPECT_EQ(Mostrados(), "Se han detectado errores en la generación del fichero|Confirme si desea visualizar una "
                         "relación de los mismos#Confirme si desea generar el fichero a pesar de los errores|");
  EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("EMP1_2_2015.111")));
  EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("NRC111_EMP1_2_2015.TXT")));
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  EXPECT_EQ(Guardado(199).value("FECFIC").toInt(), 0);
  EXPECT_EQ(Guardado(199).value("DOC").toInt(), 58);  // the return and its entry stay saved
}

TEST_F(AutoliquidacionSalida, ElImpresoDel111Antes2013YDesde2013) {
  ParametrosActual().CuentaPago111.clear();
  ParametrosActual().RutaFicherosAEAT.clear();
  Abrir<TF148>();
  // 2012: no folder; the printing module, not configured here, says why.
  Mensajes().Responder(false);
  Clave(2012, 2);
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // no list
  f->Barra1Funcion(5);
  EXPECT_EQ(Mostrados(), "Se han detectado errores en la generación del fichero|Confirme si desea visualizar una "
                         "relación de los mismos");
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  EXPECT_EQ(Guardado(199).value("FECLIS").toInt(), 0);

  // 2013: the folder is asked for first.
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(199));
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Clave(2013, 2);
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  f->Barra1Funcion(5);
  EXPECT_EQ(Mostrados(), "Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla");
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  // With the folder: the file, the announcement and the pre-declaration page.
  ParametrosActual().RutaFicherosAEAT = Carpeta();
  Mensajes().Limpiar();
  Clave(2013, 2);
  f->Barra1Funcion(5);
  EXPECT_TRUE(QFile::exists(Carpeta() + QStringLiteral("EMP1_2_2013.111"))) << Mostrados().toStdString();
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Se va a acceder a la página Web de la Agencia Tributaria "
                                                          "para generar|la predeclaración para su presentación en papel")));
  ASSERT_EQ(Escritorio().direcciones.size(), 1);
  EXPECT_TRUE(Escritorio().direcciones[0].contains("URL=BOR")) << Escritorio().direcciones[0].toStdString();
  EXPECT_EQ(Guardado(199).value("FECLIS").toInt(), 20150715);
  EXPECT_EQ(Guardado(199).value("FECFIC").toInt(), 0);
}

// The paper form of the 123 from 2015 writes the agency file into the
// folder and opens the pre-declaration page, as the 111's does, rather
// than writing to no folder and opening a PDF nobody made.
TEST_F(AutoliquidacionSalida, ElImpresoDel123De2015VaPorLaPaginaDePredeclaracion) {
  FacturasTrimestre();
  Abrir<TF75>();
  Mensajes().Responder(true);
  Clave(2015, 2);
  ASSERT_EQ(Importe(6), "195.00");
  Mensajes().Limpiar();
  f->Barra1Funcion(5);
  const QByteArray bytes = Leer(Carpeta() + QStringLiteral("EMP1_2_2015.123"));
  EXPECT_TRUE(bytes.startsWith("<T1230")) << Mostrados().toStdString();
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Se va a acceder a la página Web de la Agencia Tributaria "
                                                          "para generar|la predeclaración para su presentación en papel")));
  EXPECT_EQ(Escritorio().direcciones.size(), 1);
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  EXPECT_EQ(Guardado(406).value("FECLIS").toInt(), 20150715);
}

TEST_F(AutoliquidacionSalida, El130DelSocioPresentadoYSuBorradorEnPDF) {
  Linea(1, 1, 20150210, "70000000", 0, 1000);
  Linea(1, 2, 20150210, "60000000", 900, 0);
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE ") + TEmpresaPantalla::Tabla(33) +
                          QStringLiteral(" SET LET = 'PERE', POB = 'Madrid' WHERE NUM = 1"));
  Abrir<TF145>();
  Mensajes().Responder(true);
  Clave(2015, 1);
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // not to the agency's page
  f->Barra1Funcion(6);
  const QByteArray bytes = Leer(Carpeta() + QStringLiteral("EMP11_1_2015.130"));
  ASSERT_EQ(bytes.size(), 880) << Mostrados().toStdString();
  EXPECT_TRUE(bytes.startsWith("13001 I2860025296158EPEREPEREZ GARCIA")) << bytes.left(60).toStdString();
  EXPECT_EQ(bytes.mid(55, 5), "MARIA");
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  EXPECT_EQ(e->Filas(198, QStringLiteral("ANO")).value(0).value("FECFIC").toInt(), 20150715);

  // The draft: a cancelled dialog prints nothing; PDF prints the stored return.
  QList<TOperacionBorrador> operaciones;
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { operaciones << o; });
  QString asunto;
  Clave(2015, 1);
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaDocumentos*>(w);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->GrupoCopias->isVisible());
    w->close();
  });
  f->Barra1Funcion(7);
  EXPECT_TRUE(operaciones.isEmpty());
  EXPECT_EQ(e->Filas(198, QStringLiteral("ANO")).size(), 1);
  Clave(2015, 1);
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaDocumentos*>(w);
    ASSERT_NE(v, nullptr);
    v->ImagenPDF->click();
  });
  f->Barra1Funcion(7);
  EstablecerObservadorBorradores({});
  EXPECT_EQ(f->Formato, 3);
  EXPECT_EQ(f->Asunto, "Modelo 130. Primer trimestre 2015");
  EXPECT_EQ(f->Mail, "emp1@example.invalid");
  bool pdf = false;
  for (const TOperacionBorrador& o : operaciones) pdf = pdf || o.Operacion == 4;
  EXPECT_TRUE(pdf);
}

}  // namespace
