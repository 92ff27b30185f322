// The bank-account field: what is shown and asked when a Spanish IBAN, a
// Spanish account code or a foreign IBAN is typed and the field left; the
// length check of its value; the display of a record being read; and its
// layout.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "BarraPrueba.h"
#include "app/Aplicacion.h"
#include "controls/EditVZK.h"
#include "controls/Iban.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

const char* const kIbanMal = "El código IBAN es incorrecto|Confirme si desea mantener el dato introducido";
const char* const kCCCMal = "El CCC no es correcto|Confirme si desea mantener el dato introducido";

class Iban : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bank of entity 2100 in the banks' system table.
    app = AplicacionDuvuroEnRaiz(raiz);
    app->TipoBD = 11;
    raiz.Escribir(QStringLiteral("VZKUTIL/FICHEROS/FICN010.TXT"), {"2100,CaixaBank"});
    form = std::make_unique<TFormulario>();
    form->resize(500, 200);
  }
  void TearDown() override {
    form.reset();
    app->CerrarFichero(913);
  }
  TIban* Campo(const PropiedadesIban& p = {}) {
    campo = new TIban(form.get(), form.get(), p);
    campo->OnTexto = [this](QObject*) { eventos << QStringLiteral("OnTexto"); };
    campo->OnSalidaconCambio = [this](QObject*) { eventos << QStringLiteral("OnSalidaconCambio"); };
    return campo;
  }
  void Mostrar() {
    siguiente = new QLineEdit(form.get());
    siguiente->move(0, 100);
    form->Loaded();
    ASSERT_TRUE(MostrarActiva(form.get()));
  }
  void Escribir(const QString& Texto) {
    campo->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> app;
  std::unique_ptr<TFormulario> form;
  TIban* campo = nullptr;
  QLineEdit* siguiente = nullptr;
  QStringList eventos;
};

struct CasoIban {
  const char* nombre;
  const char* tecleado;
  QList<bool> respuestas;  // to the questions, in order
  const char* texto;       // Text afterwards
  const char* edicion;     // the edit box
  const char* salida;      // the output box
  QStringList mensajes;
};

void PrintTo(const CasoIban& c, std::ostream* os) { *os << c.nombre; }

class IbanTecleado : public Iban, public ::testing::WithParamInterface<CasoIban> {};

TEST_P(IbanTecleado, SeCompruebaYMuestraAlSalir) {
  const CasoIban& c = GetParam();
  Campo();
  Mostrar();
  for (bool r : c.respuestas) Mensajes().Responder(r);
  Escribir(QString::fromUtf8(c.tecleado));
  EXPECT_EQ(Mensajes().Textos(), c.mensajes);
  for (const TMensajeMostrado& m : Mensajes().Confirmaciones()) EXPECT_FALSE(m.botonSi) << "no is preselected";
  EXPECT_EQ(campo->Text(), QString::fromUtf8(c.texto));
  EXPECT_EQ(campo->Valor().toString(), QString::fromUtf8(c.texto));
  EXPECT_EQ(campo->Edicion->text(), QString::fromUtf8(c.edicion));
  EXPECT_EQ(campo->Salida->text(), QString::fromUtf8(c.salida));
  // A refused text puts the focus back into the field.
  EXPECT_EQ(QApplication::focusWidget(), *c.texto ? static_cast<QWidget*>(siguiente) : campo->Edicion);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IbanTecleado,
    ::testing::Values(
        CasoIban{"IBANEspanol", "ES9121000418450200051332", {}, "ES9121000418450200051332",
                 "ES91 2100 0418 4502 0005 1332", "CaixaBank", {}},
        CasoIban{"MinusculasYBlancos", "es91 2100 0418 4502 0005 1332", {}, "ES9121000418450200051332",
                 "ES91 2100 0418 4502 0005 1332", "CaixaBank", {}},
        CasoIban{"DigitosIBANMalNo", "ES9221000418450200051332", {false}, "", "", "", {kIbanMal}},
        CasoIban{"DigitosIBANMalSi", "ES9221000418450200051332", {true}, "ES9221000418450200051332",
                 "ES92 2100 0418 4502 0005 1332", "CaixaBank", {kIbanMal}},
        CasoIban{"CCCMalDentroDelIBAN", "ES9121000418460200051332", {false}, "", "", "", {kIbanMal}},
        CasoIban{"CCC", "21000418450200051332", {}, "21000418450200051332", "ES91 2100 0418 4502 0005 1332",
                 "CaixaBank", {}},
        CasoIban{"CCCMal", "21000418460200051332", {false}, "", "", "", {kCCCMal}},
        CasoIban{"CCCCorto", "2100041845", {}, "", "", "", {"Formato de CCC incorrecto (20 dígitos)|"}},
        CasoIban{"IBANEspanolCorto", "ES91210004184502000513", {}, "", "", "",
                 {"Formato de IBAN incorrecto (24 caracteres)|"}},
        CasoIban{"Aleman", "DE89370400440532013000", {}, "DE89370400440532013000", "DE89 3704 0044 0532 0130 00",
                 "IBAN de Alemania", {}},
        CasoIban{"AlemanCorto", "DE8937040044053201300", {}, "", "", "",
                 {"Formato de IBAN incorrecto (22 caracteres)|"}},
        CasoIban{"Danes", "DK5000400440116243", {}, "DK5000400440116243", "DK50 0040 0440 1162 43",
                 "IBAN de Dinamarca", {}},
        CasoIban{"PaisDesconocido", "US1234567890", {}, "", "", "", {}}));

TEST_F(Iban, ValorMasLargoQueLaLongitudSeRechaza) {
  Campo();
  campo->setValor(QStringLiteral("ES91210004184502000513321"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Iban incorrecto (maximo 24 caracteres)|"});
  EXPECT_EQ(campo->Text(), QString());
  EXPECT_EQ(eventos, QStringList{"OnTexto"});
  campo->setValor(QString());
  EXPECT_EQ(eventos, QStringList{"OnTexto"}) << "the same value";
}

TEST_F(Iban, UnaMinusculaInicialSeTomaPorCCC) {
  Campo();
  campo->setValor(QStringLiteral("es9121000418450200051332"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Formato de CCC incorrecto (20 dígitos)|"});
  EXPECT_EQ(campo->Text(), QString());
}

TEST_F(Iban, MientrasLaBarraLeeSoloSeMuestraYAlSalirSePregunta) {
  auto* barra = new TBarraPrueba(form.get(), 1);
  Campo({.Barra = 1, .Field = QStringLiteral("CCC")});
  Mostrar();
  siguiente->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), siguiente);
  barra->estaLeyendo = true;
  campo->setValor(QStringLiteral("ES9221000418450200051332"));
  // A stored foreign IBAN of no known country is shown as stored.
  auto* otro = new TIban(form.get(), form.get(), {.Top = 50, .Barra = 1, .Field = QStringLiteral("CC2"), .LongitudEdit = 34});
  otro->setValor(QStringLiteral("BR1800360305000010009795493C1"));
  barra->estaLeyendo = false;
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(campo->Edicion->text(), QStringLiteral("ES92 2100 0418 4502 0005 1332"));
  EXPECT_EQ(campo->Salida->text(), QStringLiteral("CaixaBank"));
  EXPECT_EQ(otro->Text(), QStringLiteral("BR1800360305000010009795493C1"));
  EXPECT_EQ(otro->Salida->text(), QString());

  // Entering shows the bare account; leaving checks it again, each time.
  campo->Foco();
  EXPECT_EQ(campo->Edicion->text(), QStringLiteral("ES9221000418450200051332"));
  EXPECT_EQ(barra->componenteFoco, campo);
  Mensajes().Responder(true);
  Teclado::Salir();
  campo->Foco();
  Mensajes().Responder(true);
  Teclado::Salir();
  EXPECT_EQ(Mensajes().Textos(), (QStringList{kIbanMal, kIbanMal}));
  EXPECT_EQ(campo->Text(), QStringLiteral("ES9221000418450200051332"));
  EXPECT_TRUE(eventos.filter(QStringLiteral("OnSalidaconCambio")).isEmpty()) << "nothing was typed";
}

struct CasoDisposicionIban {
  const char* nombre;
  PropiedadesIban propiedades;
  int ancho;
  int alto;
};

void PrintTo(const CasoDisposicionIban& c, std::ostream* os) { *os << c.nombre; }

class DisposicionIban : public Iban, public ::testing::WithParamInterface<CasoDisposicionIban> {};

TEST_P(DisposicionIban, AnchoYAlto) {
  const CasoDisposicionIban& c = GetParam();
  Campo(c.propiedades);
  EXPECT_EQ(campo->width(), c.ancho);
  EXPECT_EQ(campo->height(), c.alto);
  EXPECT_EQ(campo->Salida->x(), campo->Edicion->x() + campo->Edicion->width() + 2);
  EXPECT_EQ(campo->Salida->y(), campo->Edicion->y());
  EXPECT_FALSE(campo->Salida->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DisposicionIban,
    ::testing::Values(CasoDisposicionIban{"PorDefecto", {}, 362, 21},
                      CasoDisposicionIban{"Grande", {.Tamano = TaGrande}, 362, 29},
                      CasoDisposicionIban{"Superpequeno", {.Tamano = TaSuperpequeno}, 362, 13},
                      CasoDisposicionIban{"Arriba", {.TituloPos = TTituloPos::Arriba}, 322, 35},
                      CasoDisposicionIban{"SinSalida", {.SalidaWidth = 1}, 227, 21}));

}  // namespace
