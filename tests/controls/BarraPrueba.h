#pragma once
// A record bar that only keeps the flags its controls reach, for testing
// the controls before the real bar: named "Barra" and its number on its form,
// registered for F4 and F10 as a real bar is.

#include <QList>
#include <QWidget>

#include "controls/ControlDatos.h"
#include "controls/Formulario.h"
#include "controls/Teclas.h"

class TBarraPrueba : public QWidget, public TComponente, public TInterfazBarra {
 public:
  TBarraPrueba(TFormulario* Owner, int Numero)
      : QWidget(Owner), TComponente(Owner, this) {
    setName(QStringLiteral("Barra") + QString::number(Numero));
    setTag(Numero);
    RegistrarBarraTeclado(this);
  }
  ~TBarraPrueba() override { RetirarBarraTeclado(this); }

  TFormulario* FormularioBarra() const override { return Owner(); }
  QWidget* ComponenteFoco() const override { return componenteFoco; }
  void setComponenteFoco(QWidget* c) override { componenteFoco = c; }
  bool EstaLeyendo() const override { return estaLeyendo; }
  void setEstaLeyendo(bool v) override {
    estaLeyendo = v;
    escriturasEstaLeyendo.append(v);
  }
  bool DesactivarEventos() const override { return desactivarEventos; }
  bool HayModificacion() const override { return hayModificacion; }
  void setHayModificacion(bool v) override { hayModificacion = v; }
  bool CampoAtras() const override { return campoAtras; }
  void setCampoAtras(bool v) override { campoAtras = v; }
  bool BarraListadosAbierta() const override { return listadosAbierta; }
  void CerrarBarraListados() override {
    listadosAbierta = false;
    ++listadosCerrados;
  }
  void InterceptarMensaje(quint16& Key) override { interceptadas.append(Key); }

  QWidget* componenteFoco = nullptr;
  bool estaLeyendo = false;
  QList<bool> escriturasEstaLeyendo;
  bool desactivarEventos = false;
  bool hayModificacion = false;
  bool campoAtras = false;
  bool listadosAbierta = false;
  int listadosCerrados = 0;
  QList<quint16> interceptadas;
};
