#pragma once
// The errors that reach the caller: thrown only where a routine says so;
// every other routine returns its result flag. Screen handlers catch them at
// their boundary and show the message.

#include <QString>
#include <stdexcept>

class ErrorPrograma : public std::runtime_error {
 public:
  explicit ErrorPrograma(const QString& Mensaje);
  QString Mensaje() const { return mensaje; }

 private:
  QString mensaje;
};

// A text that does not denote the number or date asked for.
class ErrorConversion : public ErrorPrograma {
 public:
  using ErrorPrograma::ErrorPrograma;
};

// A file that cannot be read or written.
class ErrorFichero : public ErrorPrograma {
 public:
  using ErrorPrograma::ErrorPrograma;
};

// An error of the database engine.
class ErrorBaseDatos : public ErrorPrograma {
 public:
  using ErrorPrograma::ErrorPrograma;
};
