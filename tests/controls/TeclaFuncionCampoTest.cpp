// A function key pressed while a field is being typed acts on the value
// typed: the field is completed first, as leaving it would, and keeps the
// focus; a value its exit refuses stops the key with the field's message.
// F12 (the field's own look-up) and Escape take the field as it stands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include "BarraPrueba.h"
#include "PantallaCampos.h"
#include "controls/Teclas.h"
#include "support/MensajesGuionados.h"

namespace {

struct CasoTeclaCampo {
  const char* nombre;
  bool opciones;         // an option list moved by Down instead of a date typed
  const char* tecleado;  // typed into the date field
  Qt::Key tecla;
  bool barra;        // the key goes to the screen's bar (F4, F10)
  int visto;         // the value the key's handler finds; -1 when it does not run
  int cambios;       // the field's exits with change before the focus leaves it
  const char* aviso; // the field's message, or ""
  int cambiosAlSalir;  // the exits with change once the focus has left too
};

class TeclaFuncionCampo : public PantallaCampos, public ::testing::WithParamInterface<CasoTeclaCampo> {};

TEST_P(TeclaFuncionCampo, LaTeclaActuaSobreElValorTecleado) {
  const CasoTeclaCampo& c = GetParam();
  Mensajes().Limpiar();
  TEntrada* campo = c.opciones ? Campo({.TipoEntrada = TeOpciones, .Tipo = Entero, .Items = {"Uno", "Dos"}})
                               : Campo({.Tipo = Fecha});
  auto* barra = new TBarraPrueba(form.get(), 1);
  int cambios = 0;
  campo->OnSalidaconCambio = [&](QObject*) { ++cambios; };
  int visto = -1;
  int visto4 = -1;
  form->setKeyPreview(true);
  form->OnKeyDown = [&](QObject*, quint16& k, TShiftState) {
    if (k >= VK::F1 && k <= VK::F12) visto = campo->Valor().toInt();
    if (k == VK::Escape) {
      visto = campo->Valor().toInt();
      k = 0;  // the screen stays open
    }
  };
  campo->setValor(c.opciones ? 1 : 20150101);
  Mostrar();
  if (c.opciones) {
    campo->ComboBox->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), campo->ComboBox);
    Teclado::Pulsar(Qt::Key_Down);
  } else {
    salida->setFocus();
    Entrar(campo);
    Teclado::Teclear(QString::fromLatin1(c.tecleado));
  }
  const int interceptadas = static_cast<int>(barra->interceptadas.size());
  Teclado::Pulsar(c.tecla);
  if (c.barra && barra->interceptadas.size() > interceptadas) visto4 = campo->Valor().toInt();
  EXPECT_EQ(c.barra ? visto4 : visto, c.visto) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Mensajes().Textos(), c.aviso[0] ? QStringList{QString::fromUtf8(c.aviso)} : QStringList());
  // The focus stays in the field, ready for more typing.
  EXPECT_TRUE(campo->Dentro());
  EXPECT_TRUE(campo->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(cambios, c.cambios);
  // Leaving the field later repeats no exit with change.
  Teclado::Salir();
  EXPECT_EQ(cambios, c.cambiosAlSalir);
}

INSTANTIATE_TEST_SUITE_P(
    Teclas, TeclaFuncionCampo,
    ::testing::Values(
        CasoTeclaCampo{"F1ConFechaTecleada", false, "15032015", Qt::Key_F1, false, 20150315, 1, "", 1},
        CasoTeclaCampo{"F6ConFechaTecleada", false, "15032015", Qt::Key_F6, false, 20150315, 1, "", 1},
        CasoTeclaCampo{"F4DeLaBarraConFechaTecleada", false, "15032015", Qt::Key_F4, true, 20150315, 1, "", 1},
        CasoTeclaCampo{"F10DeLaBarraConFechaTecleada", false, "15032015", Qt::Key_F10, true, 20150315, 1, "", 1},
        CasoTeclaCampo{"FechaQueNoExisteNoEjecuta", false, "30022015", Qt::Key_F1, false, -1, 0,
                       "El mes de Febrero tiene 28 días |", 0},
        CasoTeclaCampo{"OpcionCambiadaConFlecha", true, "", Qt::Key_F3, false, 2, 1, "", 1},
        // The look-up key and Escape leave the text as typed.
        CasoTeclaCampo{"F12NoCompleta", false, "15032015", Qt::Key_F12, false, 20150101, 0, "", 1},
        CasoTeclaCampo{"EscapeNoCompleta", false, "15032015", Qt::Key_Escape, false, 20150101, 0, "", 1}),
    [](const ::testing::TestParamInfo<CasoTeclaCampo>& i) { return std::string(i.param.nombre); });

}  // namespace
