// The whole program, offscreen, on the local engine with the tiny ledger
// written into the demonstration company: the menu opens the invoicing
// listing, the customers and suppliers listing and the official chart
// listing, each previews its listing with F1, and the personalised books
// screen saves a book typed with two lines; each screen is saved as a
// picture under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <functional>

#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/books/P109.h"
#include "ledger/books/P115.h"
#include "ledger/books/P36.h"
#include "ledger/books/P68.h"
#include "listings/data/SalidasListado.h"
#include "platform/report/MotorBandas.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"
#include "support/programa/FilasPrograma.h"

namespace {

void Capturar(QWidget* w, const QString& Nombre) {
  QDir().mkpath(QStringLiteral("capturas"));
  w->grab().save(QStringLiteral("capturas/") + Nombre);
}

void Escribir(QWidget* Campo, const QString& Texto) {
  Campo->setFocus();
  if (!Texto.isEmpty()) Teclado::Teclear(Texto);
  Teclado::Salir();
}

// Opens the menu entry on the tiny ledger, lets Trabajo work the screen
// of that number and returns the texts of every listing previewed.
struct TResultadoMenu {
  bool Activa = false;
  bool Abierta = false;
  QList<QStringList> Previews;
  QString Mensajes;
};
TResultadoMenu AbrirDesdeMenu(const QString& Opcion, int Pantalla, const QString& Captura,
                              const std::function<void(TFormulario*)>& Trabajo) {
  LeerCatalogoLibroMinimo();
  TEntornoPrograma entorno(mbLocal);
  TResultadoMenu r;
  EstablecerPreviewListado([&](const TDatosReport& d) {
    QStringList t;
    for (const TPaginaBandas& p : d.Paginas) t << p.Textos();
    r.Previews << t;
  });
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirLibroMinimo(InsertarEnPrograma);
    ParametrosLibroMinimo();
    r.Activa = ElegirMenu(principal, Opcion);
    auto* f = qobject_cast<TFormulario*>(principal.Pantalla(Pantalla));
    r.Abierta = f != nullptr;
    if (f) {
      Trabajo(f);
      Capturar(&principal, Captura);
    }
    r.Mensajes = Mensajes().Textos().join('\n');
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  return r;
}

TEST(ProgramaListadosLibros, FacturacionDesdeElMenu) {
  QString titulo;
  const TResultadoMenu r = AbrirDesdeMenu(QStringLiteral("Listado de Facturación"), 68,
                                          QStringLiteral("ListadoFacturacion.png"), [&](TFormulario* f) {
                                            titulo = qobject_cast<TF68*>(f)->TituloListado->Text().trimmed();
                                            Teclado::Pulsar(Qt::Key_F1);
                                          });
  EXPECT_TRUE(r.Activa);
  ASSERT_TRUE(r.Abierta);
  EXPECT_EQ(titulo, QString::fromUtf8("Listado de facturación"));
  ASSERT_EQ(r.Previews.size(), 1) << r.Mensajes.toStdString();
  const QString t = r.Previews.first().join('|');
  for (const char* s : {"43000001", "Cliente A", "B12345678", "100,00", "Datos Trimestrales"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << t.toStdString();
}

TEST(ProgramaListadosLibros, ClientesDesdeElMenu) {
  const TResultadoMenu r = AbrirDesdeMenu(QStringLiteral("Listado de Clientes/Proveedores"), 115,
                                          QStringLiteral("ListadoClientes.png"),
                                          [](TFormulario*) { Teclado::Pulsar(Qt::Key_F1); });
  EXPECT_TRUE(r.Activa);
  ASSERT_TRUE(r.Abierta);
  ASSERT_EQ(r.Previews.size(), 1) << r.Mensajes.toStdString();
  const QString t = r.Previews.first().join('|');
  for (const char* s : {"43000001", "Cliente A", "B12345678", "Listado de Clientes/Deudores"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("57000001")));
}

TEST(ProgramaListadosLibros, PlanOficialDesdeElMenu) {
  const TResultadoMenu r = AbrirDesdeMenu(QStringLiteral("Listado Plan Cuentas Oficial"), 109,
                                          QStringLiteral("ListadoPlanOficial.png"),
                                          [](TFormulario*) { Teclado::Pulsar(Qt::Key_F1); });
  EXPECT_TRUE(r.Activa);
  ASSERT_TRUE(r.Abierta);
  ASSERT_EQ(r.Previews.size(), 1) << r.Mensajes.toStdString();
  const QString t = r.Previews.first().join('|');
  for (const char* s : {"572", "Bancos e instituciones de crédito", "Capital social", "Plan de Cuentas Oficial"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << t.left(2000).toStdString();
}

TEST(ProgramaListadosLibros, UnLibroPersonalizadoConDosLineas) {
  bool libro = false, primera = false, segunda = false;
  QString nombre, cuentas;
  const TResultadoMenu r = AbrirDesdeMenu(
      QStringLiteral("Libros Personalizados"), 36, QStringLiteral("LibrosPersonalizados.png"), [&](TFormulario* f) {
        auto* p = qobject_cast<TF36*>(f);
        Escribir(p->Plan->Edicion, QStringLiteral("MIBAL"));
        Escribir(p->NombrePlan->Edicion, QStringLiteral("Mi balance"));
        p->TipoLibro->setValor(1);
        p->Pestana1Click();
        Escribir(p->Etiqueta->Edicion, QStringLiteral("A1"));
        p->Entrada1->setValor(1);
        Escribir(p->Nombre->Edicion, QStringLiteral("Tesorería"));
        Escribir(p->Cuentas->Edicion, QStringLiteral("570,572"));
        Escribir(p->Etiqueta->Edicion, QStringLiteral("T1"));
        p->Entrada1->setValor(3);
        Escribir(p->Nombre->Edicion, QStringLiteral("Total"));
        p->Cuentas->setFocus();
        Teclado::Teclear(QStringLiteral("A1"));
        Teclado::Pulsar(Qt::Key_F1);
        QCoreApplication::processEvents();
        libro = LocalizarRegistro(452, QStringLiteral("MIBAL"));
        if (libro) {
          QVariant v;
          LeerCampo(452, QStringLiteral("NOM"), v);
          nombre = v.toString().trimmed();
        }
        primera = LocalizarRegistroCampos(74, QStringLiteral("FIC,ETI"), QStringLiteral("MIBAL\u00ffA1"));
        if (primera) {
          QVariant v;
          LeerCampo(74, QStringLiteral("CTA1"), v);
          cuentas = v.toString().trimmed();
        }
        segunda = LocalizarRegistroCampos(74, QStringLiteral("FIC,ETI"), QStringLiteral("MIBAL\u00ffT1"));
      });
  EXPECT_TRUE(r.Activa);
  ASSERT_TRUE(r.Abierta);
  ASSERT_TRUE(libro) << r.Mensajes.toStdString();
  EXPECT_EQ(nombre, "MI BALANCE");
  EXPECT_TRUE(primera);
  EXPECT_EQ(cuentas, "570,572");
  EXPECT_TRUE(segunda);
}

}  // namespace
