#pragma once
// A web service's record read from its reply through a table of its
// elements, each with the member it fills.

#include <QString>
#include <span>
#include <type_traits>
#include <variant>

#include "platform/net/ClienteSOAP.h"

// One element of a record and the member it fills: a member that keeps
// the element's nil mark (TElementoSOAP), or a plain text or number. A
// number member with EnteroDeTexto takes a number the service sends as
// text (a text that is not a number is 0).
template <class R>
struct TElementoRegistroSOAP {
  const char* Nombre;
  std::variant<QString R::*, int R::*, TElementoSOAP<QString> R::*, TElementoSOAP<int> R::*,
               TElementoSOAP<QStringList> R::*, TElementoSOAP<QList<int>> R::*>
      Miembro;
  bool EnteroDeTexto = false;
};

// The record read element by element, in the order of the table; a
// missing or nil element leaves the member's default.
template <class R>
R LeerRegistroSOAP(const TNodoSOAP& Registro, std::span<const TElementoRegistroSOAP<R>> Elementos) {
  R r;
  for (const TElementoRegistroSOAP<R>& e : Elementos) {
    const QString nombre = QString::fromLatin1(e.Nombre);
    std::visit(
        [&](auto Miembro) {
          using M = std::remove_reference_t<decltype(r.*Miembro)>;
          if constexpr (std::is_same_v<M, QString> || std::is_same_v<M, int>) {
            if constexpr (std::is_same_v<M, int>) {
              if (e.EnteroDeTexto) {
                TElementoSOAP<QString> texto;
                LeerElemento(Registro, nombre, texto);
                r.*Miembro = texto.Valor().trimmed().toInt();
                return;
              }
            }
            TElementoSOAP<M> valor;
            LeerElemento(Registro, nombre, valor);
            r.*Miembro = valor.Valor();
          } else {
            LeerElemento(Registro, nombre, r.*Miembro);
          }
        },
        e.Miembro);
  }
  return r;
}
