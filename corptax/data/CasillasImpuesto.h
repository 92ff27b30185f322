#pragma once
// The box store of a corporate-tax return: one entry per box of the year's
// catalogue, in catalogue order. A label keeps its caption exactly as the
// steps wrote it (amounts through ImporteATexto), so that later steps read
// the rounded, shown value back, as the screen does; an entry keeps its
// typed value (a text for the text kinds and check boxes, an integer for
// the integer kinds and options, a real for the number and amount kinds).
// The steps of the return read and write the boxes here, never a widget;
// the screen mirrors the store through AlCambiar.
//
// A name the catalogue does not hold reads as empty and 0 and takes no
// value.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "corptax/data/Diseno200.h"

class TCasillasImpuesto {
 public:
  explicit TCasillasImpuesto(const TDiseno200& Diseno);

  const TDiseno200& Diseno() const { return *diseno; }
  int Cantidad() const { return static_cast<int>(valores.size()); }
  const TDefinicionCasilla200& Definicion(int Indice) const { return diseno->Casillas[Indice]; }
  bool Existe(const QString& Nombre) const { return diseno->Indice(Nombre) >= 0; }

  // The amount a box shows: a label's caption read as an amount (blank,
  // or a text that is no amount, is 0), an entry's value as a real.
  double Importe(const QString& Nombre) const;
  // A label shows the amount rounded to the currency's decimals, with thousands
  // separators when Miles; an entry takes it as its value (an integer kind
  // rounded, a text kind the shown text).
  void PonerImporte(const QString& Nombre, double Importe, bool Miles = true);
  // A label's caption; an entry's value as the text it shows.
  QString Texto(const QString& Nombre) const;
  // A label's caption; an entry's value from the text by its kind.
  void PonerTexto(const QString& Nombre, const QString& Texto);
  // An entry's typed value (a label's caption).
  QVariant Valor(const QString& Nombre) const;
  void PonerValor(const QString& Nombre, const QVariant& Valor);
  // A label showing "X", or a ticked check box ("*").
  bool Marcada(const QString& Nombre) const;
  // "X" or empty on a label, "*" or empty on a check box.
  void Marcar(const QString& Nombre, bool Marca);

  // The value of the box at a catalogue position, as kept.
  QVariant ValorEn(int Indice) const { return valores[Indice]; }
  // Sets a box by position. With Avisar, AlCambiar hears of it (the
  // screen's own typing sets its values without it).
  void PonerValorEn(int Indice, const QVariant& Valor, bool Avisar = true);
  // Whether a box holds nothing: an empty caption or text, a 0 value.
  bool VaciaEn(int Indice) const;

  // Empties every label but those with a fixed caption, which take it
  // again; unless SoloEtiquetas, every entry too (text kinds the empty
  // text, every other kind 0).
  void Limpiar(bool SoloEtiquetas);

  // Told the position of every box whose value changes.
  std::function<void(int Indice)> AlCambiar;

 private:
  QVariant Vacio(const TDefinicionCasilla200& d) const;
  QVariant Convertido(const TDefinicionCasilla200& d, const QVariant& Valor) const;
  const TDiseno200* diseno;
  QList<QVariant> valores;
};

// The kinds whose value is a text, an integer or a real.
bool TipoTexto200(TTipoEntrada200 Tipo);
bool TipoEntero200(TTipoEntrada200 Tipo);

// The caption of a label as an amount: digits, the decimal comma and the
// sign kept, thousands separators dropped; 0 for a blank text or one that
// holds no amount.
double ImporteDeTexto200(const QString& Texto);
