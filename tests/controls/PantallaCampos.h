#pragma once
// The screen the input field's tests type into.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "controls/Entrada.h"
#include "platform/rtl/Reloj.h"
#include "support/widgets/Teclado.h"

// A screen with the fields a test declares and a plain edit box after
// them to leave to. Today is 10 March 2015.
class PantallaCampos : public ::testing::Test {
 protected:
  void SetUp() override {
    FijarReloj(QDateTime(QDate(2015, 3, 10), QTime(9, 5)));
    form = std::make_unique<TFormulario>();
    form->resize(400, 400);
  }
  void TearDown() override { form.reset(); }

  TEntrada* Campo(PropiedadesEntrada p) {
    p.Top = siguienteTop;
    siguienteTop += separacion;
    return new TEntrada(form.get(), form.get(), p);
  }
  // Records the field's events by name, in order.
  void Registrar(TEntrada* c) {
    c->OnExit = [this](QObject*) { eventos.append("OnExit"); };
    c->OnSalida = [this](QObject*) { eventos.append("OnSalida"); };
    c->OnSalidaDetalle = [this](QObject*, bool como) {
      eventos.append(como ? "OnSalidaDetalle(true)" : "OnSalidaDetalle(false)");
    };
    c->OnSalidaModificada = [this](int n, QObject*) {
      eventos.append("OnSalidaModificada(" + QString::number(n) + ")");
    };
    c->OnSalidaconCambio = [this](QObject*) { eventos.append("OnSalidaconCambio"); };
    c->OnTexto = [this](QObject*) { eventos.append("OnTexto"); };
  }
  void Mostrar() {
    salida = new QLineEdit(form.get());
    salida->move(0, siguienteTop);
    form->Loaded();
    ASSERT_TRUE(MostrarActiva(form.get()));
  }
  static void Entrar(TEntrada* c) { c->Edicion->setFocus(Qt::TabFocusReason); }
  // Types into the field and leaves it.
  static void Escribir(TEntrada* c, const QString& texto) {
    Entrar(c);
    Teclado::Teclear(texto);
    Teclado::Salir();
  }

  std::unique_ptr<TFormulario> form;
  QLineEdit* salida = nullptr;
  QStringList eventos;
  int siguienteTop = 0;
  int separacion = 25;  // between the tops of consecutive fields
};
