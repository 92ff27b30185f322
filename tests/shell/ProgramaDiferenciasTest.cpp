// The whole program, offscreen, with the demonstration company open on the
// local engine: "Búsqueda de diferencias" (34) compares its 2024 postings
// with those of a second company EMP2 beside it and sends the listing to
// PDF; "Bloqueo de Subcuentas" (187) saves a lock typed short, which the
// entry check then refuses up to its date; "Divisas" (188) refuses a
// currency without its symbol and saves it with one.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "accounting/ComprobacionesAsiento.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Tablas.h"
#include "links/P187.h"
#include "links/P188.h"
#include "links/P34.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

template <class TCampo>
void Escribir(TCampo* Campo, const QString& Texto) {
  Campo->Foco();
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

// Company EMP2 of the local engine with the program's own tables of the
// files compared: 570000001 of entry B/10 as the open company's A/1 has it,
// and 570000001 of entry B/11 one cent short of A/2; then the statements
// Otras.
void CrearEmpresa2(TRaizTemporal& Raiz, const QStringList& Otras = {}) {
  const QString carpeta = Raiz.Ruta(QStringLiteral("DUVURO/DATOS/EMP2"));
  QDir().mkpath(carpeta);
  TConexionBD* c = ConexionLocal(carpeta, true);
  for (int f : {6, 7, 415})
    for (const QString& s :
         SentenciasCrearTablaFichero(mbLocal, QStringLiteral("EMP2%1").arg(f, 3, 10, QLatin1Char('0')),
                                     tablas_catalogo::ColumnasInstaladas(f), false))
      c->Ejecutar(s);
  c->Ejecutar(QStringLiteral("INSERT INTO EMP2415 (COD, NOM) VALUES ('570000001', 'CAJA EN EMP2')"));
  c->Ejecutar(
      QStringLiteral("INSERT INTO EMP2007 (EJE, SER, COD, LIN, FEC, CTA, DEB, HAB) VALUES "
                     "('2024', 'B', 10, 1, 20240111, '570000001', 50, 0), "
                     "('2024', 'B', 11, 1, 20240112, '570000001', 99.99, 0)"));
  for (const QString& o : Otras) c->Ejecutar(o);
}

// F3 on the screen lists the differences; the PDF is handed to the
// desktop's reader rather than shown in the preview, and its text read.
void ListarConF3(TF34* f, QStringList& Documentos, QString& Texto) {
  ObtenerAplicacion()->PDFReader = true;
  Escritorio().Limpiar();
  f->Origen->Foco();
  Teclado::Pulsar(Qt::Key_F3);
  QCoreApplication::processEvents();
  Documentos = Escritorio().documentos;
  if (!Documentos.isEmpty() && HayPdfATexto()) Texto = TextoPdf(Documentos.value(0));
}

// The open company's period 2024 and entries A/1 (50,00 on 570000001
// against 700000001) and A/2 (100,00 on 570000001).
void EscribirAsientos() {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(415, {QStringLiteral("570000001")}, {"NOM"}, {QStringLiteral("CAJA")});
  InsertarRegistroConCampos(415, {QStringLiteral("700000001")}, {"NOM"}, {QStringLiteral("VENTAS")});
  const struct {
    int cod, lin, fec;
    const char* cta;
    double deb, hab;
  } lineas[] = {{1, 1, 20240111, "570000001", 50, 0}, {1, 2, 20240111, "700000001", 0, 50},
                {2, 1, 20240112, "570000001", 100, 0}};
  for (const auto& l : lineas)
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QString::number(l.cod),
                                  QString::number(l.lin)},
                              {"FEC", "CTA", "DEB", "HAB"}, {l.fec, QString::fromLatin1(l.cta), l.deb, l.hab});
}

TEST(ProgramaDiferencias, ComparaConOtraBaseYListaEnPdf) {
  TEntornoPrograma entorno(mbLocal);
  CrearEmpresa2(entorno.Raiz);
  bool abierta = false;
  QStringList propia, faltaBD, documentos;
  QString texto, inicial, final_;
  int digitos = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    digitos = ParametrosActual().DigitosPlan;
    EscribirAsientos();
    if (ElegirMenu(principal, QStringLiteral("Búsqueda de diferencias")))
      if (auto* f = qobject_cast<TF34*>(principal.Pantalla(34))) {
        abierta = true;
        // The open company itself is refused and the field emptied.
        Escribir(f->Origen, ObtenerAplicacion()->BDatos);
        propia = Mensajes().Textos();
        propia << f->Origen->Valor().toString();
        Mensajes().Limpiar();
        f->Origen->Foco();
        Teclado::Pulsar(Qt::Key_F3);
        faltaBD = Mensajes().Textos();
        Mensajes().Limpiar();
        // EMP2 has no line in the registry that the look-up reads.
        f->Origen->setValor(QStringLiteral("EMP2"));
        Escribir(f->Periodo, QStringLiteral("2024"));
        // Typed short, expanded, and copied into the final subaccount.
        Escribir(f->SubcuentaInicial, QStringLiteral("5701"));
        inicial = f->SubcuentaInicial->Valor().toString();
        final_ = f->SubcuentaFinal->Valor().toString();
        CapturarArtefacto(f, QStringLiteral("Pantalla34.png"));
        ListarConF3(f, documentos, texto);
      }
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join(QLatin1Char('|')).toStdString();
  ASSERT_EQ(digitos, 9);
  EXPECT_EQ(propia, (QStringList{"La base de datos origen no puede ser la misma que la actual|", ""}));
  EXPECT_EQ(faltaBD, QStringList{"No se ha indicado Base de datos a comparar|"});
  EXPECT_EQ(inicial, "570000001");
  EXPECT_EQ(final_, "570000001");
  ASSERT_EQ(documentos.size(), 1) << Mensajes().Textos().join('|').toStdString();
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(texto.contains(QStringLiteral("Diferencia entre contabilidades"))) << texto.toStdString();
  // Grouped by database, with the company's name from the registry.
  EXPECT_TRUE(texto.contains(QStringLiteral("DEMO Empresa de Demostración, S.L."))) << texto.toStdString();
  // 570000001 of A/2 (100,00) has no counterpart in EMP2, nor EMP2's
  // 99,99 of B/11 in the open company; A/1 and B/10 are equal.
  EXPECT_TRUE(texto.contains(QStringLiteral("A.2"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("B.11"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("99,99"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("CAJA EN EMP2"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("A.1 "))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("B.10"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("700000001"))) << texto.toStdString();
}

// EMP2 holds a posting with no date (B/12) and one with no debit (B/13)
// whose date, subaccount and credit are those of the open company's A/3:
// with the period's dates both are listed, each with what could not be
// read, and A/3 with them, since a debit not stored is nobody's
// counterpart.
TEST(ProgramaDiferencias, UnaFechaOUnDebeSinValorSeListanComoIlegibles) {
  TEntornoPrograma entorno(mbLocal);
  CrearEmpresa2(entorno.Raiz,
                {QStringLiteral("INSERT INTO EMP2007 (EJE, SER, COD, LIN, FEC, CTA, DEB, HAB) VALUES "
                                "('2024', 'B', 12, 1, NULL, '570000001', 7, 0), "
                                "('2024', 'B', 13, 1, 20240113, '570000001', NULL, 8)")});
  bool abierta = false;
  int inicial = 0, final_ = 0;
  QStringList documentos;
  QString texto;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirAsientos();
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("1")},
                              {"FEC", "CTA", "DEB", "HAB"}, {20240113, QStringLiteral("570000001"), 0, 8});
    if (ElegirMenu(principal, QStringLiteral("Búsqueda de diferencias")))
      if (auto* f = qobject_cast<TF34*>(principal.Pantalla(34))) {
        abierta = true;
        f->Origen->setValor(QStringLiteral("EMP2"));
        Escribir(f->Periodo, QStringLiteral("2024"));
        inicial = f->FechaInicial->Valor().toInt();
        final_ = f->FechaFinal->Valor().toInt();
        ListarConF3(f, documentos, texto);
      }
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(inicial, 20240101);
  EXPECT_EQ(final_, 20241231);
  ASSERT_EQ(documentos.size(), 1) << Mensajes().Textos().join('|').toStdString();
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  for (const char* t : {"B.12", "Fecha ilegible", "B.13", "Debe ilegible", "A.3", "B.11", "A.2"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("B.10"))) << texto.toStdString();
}

TEST(ProgramaDiferencias, UnBloqueoTecleadoCortoSeGrabaYBloqueaHastaSuFecha) {
  TEntornoPrograma entorno(mbLocal);
  bool abierta = false, grabado = false, bloqueadaEnFecha = false, bloqueadaDespues = true;
  QString cuenta, bloqueada;
  int fecha = 0, hasta = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    cuenta = QStringLiteral("572") + QString(digitos - 4, QLatin1Char('0')) + QStringLiteral("1");
    InsertarRegistroConCampos(415, {cuenta}, {"NOM"}, {QStringLiteral("BANCO")});
    if (ElegirMenu(principal, QStringLiteral("Bloqueo de Subcuentas")))
      if (auto* f = qobject_cast<TF187*>(principal.Pantalla(187))) {
        abierta = true;
        Escribir(f->Subcuenta, QStringLiteral("5721"));
        Teclado::Teclear(QStringLiteral("31/03/2013"));
        Teclado::Salir();
        Teclado::Pulsar(Qt::Key_F1);
        grabado = LocalizarRegistro(451, cuenta);
        if (grabado) {
          QVariant v;
          LeerCampo(451, QStringLiteral("FEC"), v);
          fecha = v.toInt();
        }
        bloqueadaEnFecha = BuscarSubcuentaBloqueada({cuenta}, 20130331, bloqueada, hasta);
        QString otra;
        int otraHasta = 0;
        bloqueadaDespues = BuscarSubcuentaBloqueada({cuenta}, 20130401, otra, otraHasta);
      }
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_TRUE(grabado) << cuenta.toStdString() << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(fecha, 20130331);
  EXPECT_TRUE(bloqueadaEnFecha);
  EXPECT_EQ(bloqueada, cuenta);
  EXPECT_EQ(hasta, 20130331);
  EXPECT_FALSE(bloqueadaDespues);
}

TEST(ProgramaDiferencias, UnaDivisaSinSimboloNoSeGraba) {
  TEntornoPrograma entorno(mbLocal);
  bool abierta = false, sinSimbolo = true, grabada = false;
  QStringList avisos;
  QVariant nombre, simbolo, cambio;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    if (ElegirMenu(principal, QStringLiteral("Divisas")))
      if (auto* f = qobject_cast<TF188*>(principal.Pantalla(188))) {
        abierta = true;
        Escribir(f->Entrada1, QStringLiteral("USD"));
        Teclado::Teclear(QStringLiteral("Dólar estadounidense"));
        Teclado::Salir();
        f->Entrada4->Foco();
        Teclado::Teclear(QStringLiteral("1,25"));
        Teclado::Salir();
        Mensajes().Limpiar();
        Teclado::Pulsar(Qt::Key_F1);
        avisos = Mensajes().Textos();
        sinSimbolo = LocalizarRegistro(430, QStringLiteral("USD"));
        Escribir(f->Entrada3, QStringLiteral("$"));
        Teclado::Pulsar(Qt::Key_F1);
        grabada = LocalizarRegistro(430, QStringLiteral("USD"));
        if (grabada) {
          LeerCampo(430, QStringLiteral("NOM"), nombre);
          LeerCampo(430, QStringLiteral("SIMB"), simbolo);
          LeerCampo(430, QStringLiteral("CAMB"), cambio);
        }
      }
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_FALSE(sinSimbolo);
  EXPECT_FALSE(avisos.isEmpty());
  EXPECT_TRUE(grabada) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(nombre.toString().trimmed(), QStringLiteral("Dólar estadounidense"));
  EXPECT_EQ(simbolo.toString(), QStringLiteral("$"));
  EXPECT_EQ(std::llround(cambio.toDouble() * 100), 125);
}

}  // namespace
