"""A speech server for Orca that says nothing.

Orca writes every utterance to its debug file before handing it to the speech server, so
the debug file is the transcript; no sound device, and no speech-dispatcher, which can hang
without one.
"""

from orca import debug, speechserver

# Orca buffers its debug file; the transcript is read while Orca runs, so have each line
# written as it is logged.
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    # Orca 48 (Debian 13) names these in snake case.
    @staticmethod
    def get_speech_server(info=None):
        return SpeechServer.getSpeechServer(info)

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return ["Silent", "silent"]

    def get_info(self):
        return self.getInfo()

    def getVoiceFamilies(self):
        return []
